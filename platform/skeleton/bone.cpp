/*
 * Reads and changes one bone through its skeleton, which holds the data. Animated values come from
 * the posed bones, rest values from the figure, and the setters go through the skeleton's Edit.
 * Each lookup tests the handle first, since the index only means something in the rig it was made
 * for.
 */
#include "platform/skeleton/bone.h"

#include "platform/skeleton/skeleton.h"

namespace platform {

Bone::Bone(Skeleton& skeleton, int index) : _skeleton(skeleton), _rig(skeleton._rig.get()), _index(index) {}

Bone::operator bool() const { return _skeleton && _skeleton->_rig.get() == _rig; }
bool Bone::operator==(const Bone& other) const { return _skeleton == other._skeleton && _index == other._index; }

Vec3 Bone::WorldPosition() const { return *this ? _skeleton->ToWorld(Matrix().origin) : Vec3{}; }
Affine Bone::Matrix() const { return *this ? _skeleton->Posed()[_index].matrix : Affine{}; }
// An empty handle gives a zero scale here, not one.
Vec2 Bone::AnimatedScale() const { return *this ? _skeleton->Posed()[_index].local.scale : Vec2{}; }

Vec2 Bone::LocalPosition() const { return *this ? _skeleton->_figure.RestPlacement(_index).position : Vec2{}; }

void Bone::SetLocalPosition(Vec2 position) const {
  if (*this) _skeleton->Edit().RestPlacement(_index).position = position;
}

Vec2 Bone::Scale() const { return *this ? _skeleton->_figure.RestPlacement(_index).scale : Vec2{}; }

void Bone::SetScale(Vec2 scale) const {
  if (*this) _skeleton->Edit().RestPlacement(_index).scale = scale;
}

}  // namespace platform
