#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/math.h"
#include "platform/skeleton/bone.h"

namespace platform {

// A handle to the place on a bone that shows one of its attachments, or none. An empty handle does nothing.
// What is set here stays, and shows whenever no playing animation keys the same thing.
class Slot {
 public:
  Slot() = default;

  explicit operator bool() const { return static_cast<bool>(_bone); }
  bool operator==(const Slot& other) const { return _bone == other._bone; }

  const Bone& GetBone() const { return _bone; }

  // An empty name empties the slot. One that the slot lacks is reported as missing and changes nothing.
  void SetAttachment(std::string_view name) const;
  // The name of what it shows now; empty for nothing.
  std::string Attachment() const;

  // The alpha also fades the bones below.
  Color GetColor() const;
  void SetColor(Color color) const;
  float Alpha() const { return GetColor().a; }
  void SetAlpha(float alpha) const { SetColor(GetColor().WithAlpha(alpha)); }

 private:
  friend class Skeleton;

  explicit Slot(Bone bone) : _bone(std::move(bone)) {}

  Bone _bone;
};

}  // namespace platform
