#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class Rig;
class Skeleton;
struct Placement;

// A handle to a bone of a skeleton, in world units with y up. An empty one does nothing and answers with zeros.
// What is set here is where the bone rests: animations move it from there.
class Bone {
 public:
  Bone() = default;

  // False too once the skeleton is gone or has another rig.
  explicit operator bool() const;
  bool operator==(const Bone& other) const;

  // As animated now.
  Vec3 WorldPosition() const;
  // From the bone's space to that of the skeleton's object, as animated now.
  Affine Matrix() const;
  // Its own scale as animated now, without its parents'.
  Vec2 AnimatedScale() const;

  // Measured from the parent bone.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position) const;
  Vec2 Scale() const;
  void SetScale(Vec2 scale) const;
  void SetScale(float scale) const { SetScale({scale, scale}); }

 private:
  friend class Skeleton;
  friend class Slot;

  Bone(Skeleton& skeleton, int index);

  Ref<Skeleton> _skeleton;
  const Rig* _rig = nullptr;
  int _index = 0;
};

}  // namespace platform
