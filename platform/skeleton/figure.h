#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/skeleton/pose.h"

namespace platform {

class DrawList;
class Rig;
class Sprite;

// One instance of a rig in a skin: where it rests, and the matrices and sprites that a pose comes to.
class Figure {
 public:
  // A bone as solved.
  struct Part {
    Placement local;
    // To the rig's space.
    Affine matrix;
    // Lengthens the sprite of a limb that was too short for its reach.
    Affine stretch;
    Color color;
    int attachment = kNoAttachment;
    int depth = kInheritedDepth;
    bool visible = true;
  };

  Figure() = default;
  Figure(const Rig& rig, int skin);

  int Skin() const { return _skin; }
  // Also puts the slots back as the rig has them.
  void SetSkin(int skin);

  // What animations start from.
  const Pose& Rest() const { return _rest; }
  Pose& Rest() { return _rest; }
  Placement& RestPlacement(int bone) { return _placements[bone]; }

  void Solve(const Pose& pose);
  const Part& operator[](int bone) const { return _parts[bone]; }
  Rect Bounds() const;
  void Draw(DrawList& list) const;

 private:
  // The rotations of a limb's two bones, and the factor on its length.
  struct Joints {
    float upper = 0;
    float lower = 0;
    float length = 1;
  };

  void Place(int bone, const BonePose& pose);
  void Connect(const Pose& pose);
  void Reach(int bone, const Pose& pose);
  Joints JointsFor(const Aim& aim) const;
  void Lengthen(int bone, int child, float factor);
  // Back to front.
  std::vector<int> ShownBones() const;
  const Sprite& SpriteOf(int bone) const;
  Affine SpriteMatrix(int bone) const;

  const Rig* _rig = nullptr;
  int _skin = 0;
  Pose _rest;
  std::vector<Placement> _placements;
  std::vector<Part> _parts;
};

}  // namespace platform
