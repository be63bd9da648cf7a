/*
 * Places an object on a bone by working out the bone's pose in the space of the object's parent.
 * Snap does this on enabling, on a new target, and whenever StepAll runs.
 */
#include "platform/skeleton/bone_follower.h"

#include "platform/skeleton/running.h"
#include "platform/skeleton/skeleton.h"

namespace platform {

void BoneFollower::Describe(Fields& fields) {
  fields("skeleton", _skeleton);
  fields("bone", _bone);
  fields("followLocalScale", followLocalScale);
  fields("followBoneRotation", followBoneRotation);
  fields("followSkeletonFlip", followSkeletonFlip);
}

void BoneFollower::Follow(const Ref<Skeleton>& skeleton, std::string_view bone) {
  _skeleton = skeleton;
  _bone = bone;
  Snap();
}

void BoneFollower::OnEnable() {
  Running<BoneFollower>::Add(*this);
  Snap();
}

void BoneFollower::StepAll() {
  Running<BoneFollower>::ForEach([](BoneFollower& follower) { follower.Snap(); });
}

void BoneFollower::Snap() {
  if (!_skeleton) return;
  const Bone bone = _skeleton->FindBone(_bone);
  if (!bone) {
    // Reported once, not in every frame.
    _skeleton = nullptr;
    return;
  }

  const Ref<Object> parent = Parent();
  Affine skeletonToParent;
  // Under the skeleton's own object the bone's matrix already fits, so the identity stays and
  // nothing counts as mirrored.
  if (parent != &_skeleton->GetObject()) {
    skeletonToParent = (parent ? parent->WorldMatrix().Inverse() : Affine{}) * _skeleton->WorldMatrix();
  }
  const Affine pose = skeletonToParent * bone.Matrix();
  SetLocalPosition({pose.origin, LocalPosition().z});
  // A y axis pointing straight up has an angle of 90 and so gives a rotation of 0; a zero axis has
  // no angle to follow.
  if (followBoneRotation && pose.yAxis != Vec2{}) SetRotation(WrapAngle(pose.yAxis.Angle() - 90));

  Vec2 scale = followLocalScale ? bone.AnimatedScale() : Scale();
  if (followSkeletonFlip && skeletonToParent.Determinant() != 0) {
    // Only what this follower has mirrored is turned back, so an object that is mirrored by design stays so.
    const bool mirrored = skeletonToParent.Determinant() < 0;
    // The bone's scale is read afresh each time, so it is turned whenever mirrored. The object's
    // own scale carries over, so it is turned only on a change: 1 becomes -1 once and stays.
    if (followLocalScale ? mirrored : mirrored != _mirrored) scale.x = -scale.x;
    _mirrored = mirrored;
  }
  SetScale(scale);
}

}  // namespace platform
