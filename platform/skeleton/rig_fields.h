#pragma once

#include <memory>
#include <string>

#include "platform/scene/fields.h"

namespace platform {

class Rig;

// A scene field that names something in the rig of an earlier field, so that a wrong name fails with file and line.
struct NameInRig {
  enum class Kind { kAnimation, kSkin };

  const std::shared_ptr<const Rig>* rig;
  Kind kind;
  std::string text;
};

template <>
struct FieldCodec<std::shared_ptr<const Rig>> {
  static void Read(std::shared_ptr<const Rig>& field, const Data& data, const References& references);
};

template <>
struct FieldCodec<NameInRig> {
  static void Read(NameInRig& field, const Data& data, const References& references);
  static void Copy(NameInRig& to, NameInRig& from, const Copies&) { to.text = from.text; }
};

}  // namespace platform
