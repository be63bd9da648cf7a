#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace platform {

class Skeleton;

// Keeps its object on a bone, all but its z. It moves after the tweens, so it wins over them; disable it to let go.
class BoneFollower : public Component {
 public:
  // The object's scale becomes the bone's own.
  bool followLocalScale = false;
  bool followBoneRotation = true;
  // The object is mirrored while the skeleton is.
  bool followSkeletonFlip = true;

  // Moves there at once, so set the flags first.
  void Follow(const Ref<Skeleton>& skeleton, std::string_view bone);

  // skeleton, bone, and the three flags.
  void Describe(Fields& fields) override;

  static void StepAll();

 protected:
  void OnEnable() override;

 private:
  void Snap();

  Ref<Skeleton> _skeleton;
  std::string _bone;
  bool _mirrored = false;
};

}  // namespace platform
