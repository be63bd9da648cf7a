#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Data;

// One baked language pack: a light value. A default-made one is no pack and holds nothing.
class Pack {
 public:
  // From the read-only content; no pack when there is none of that name.
  static Pack Open(std::string_view name);

  explicit operator bool() const { return _entry != nullptr; }
  const std::string& Name() const { return _name; }

  std::optional<std::string> Text(std::string_view name) const;
  std::int64_t SizeInBytes() const;

 private:
  std::string _name;
  const Data* _entry = nullptr;
};

}  // namespace platform
