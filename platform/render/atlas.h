#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/render/sprite.h"

namespace platform {

// The baked sprites whose names begin with "<name>/", from however many SVG files. A light value.
class Atlas {
 public:
  Atlas() = default;
  explicit Atlas(std::string name) : _name(std::move(name)) {}

  explicit operator bool() const { return !_name.empty(); }
  bool operator==(const Atlas&) const = default;
  const std::string& Name() const { return _name; }

  // One that the atlas lacks is reported as missing, and empty.
  Sprite GetSprite(std::string_view name) const { return Sprite::Named(FullName(name)); }
  bool Has(std::string_view name) const { return Sprite::Exists(FullName(name)); }

 private:
  std::string FullName(std::string_view name) const { return _name + "/" + std::string(name); }

  std::string _name;
};

// In a scene file: its name.
template <>
struct FieldCodec<Atlas> {
  static void Read(Atlas& field, const Data& data, const References& references);
};

}  // namespace platform
