/*
 * Solves a pose into a matrix, colour and depth for each bone, then orders and draws the sprites.
 * Solve places the bones locally, connects them from the root down, and then bends each aimed limb
 * and connects again. Place and Connect read the parent's finished part, so parents must come
 * before children. The results stay in `_parts`, which Bounds and Draw read, so a changed pose
 * shows only after another Solve. The rig is held by pointer and must outlive the figure.
 */
#include "platform/skeleton/figure.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/render/draw_list.h"
#include "platform/skeleton/rig.h"

namespace platform {
namespace {

// World units; anything shorter has no direction.
constexpr float kTiny = 1e-4f;

// 1 when the elbow goes counter-clockwise of the line to the target, else -1. `outward` is 1 for a limb on the right.
float SideOf(Bend bend, Vec2 line, float outward) {
  // Elbows sag a little, which also settles the side of an arm that is held straight out.
  constexpr float kSag = 0.8f;
  Vec2 wish;
  switch (bend) {
    case Bend::kClockwise: return -1;
    case Bend::kCounterClockwise: return 1;
    case Bend::kOut: wish = {outward, -kSag}; break;
    case Bend::kIn: wish = {-outward, -kSag}; break;
    case Bend::kUp: wish = {0, 1}; break;
    case Bend::kDown: wish = {0, -1}; break;
    case Bend::kLeft: wish = {-1, 0}; break;
    case Bend::kRight: wish = {1, 0}; break;
  }
  // A positive cross product means that the wish lies counter-clockwise of the line. For a right
  // arm held straight out, line (1, 0) and wish (1, -0.8) give -0.8, so the elbow goes below.
  return Cross(line, wish) >= 0 ? 1 : -1;
}

}  // namespace

Figure::Figure(const Rig& rig, int skin)
    : _rig(&rig), _skin(skin), _rest(rig.RestPose(skin)), _parts(rig.Bones().size()) {
  // Copied from the rig, so that changes through RestPlacement affect this figure alone.
  for (const Rig::Joint& joint : rig.Bones()) _placements.push_back(joint.placement);
}

// Replaces the whole rest pose, so edits made through Rest() are lost, while edited placements
// stay.
void Figure::SetSkin(int skin) {
  _skin = skin;
  _rest = _rig->RestPose(skin);
}

void Figure::Solve(const Pose& pose) {
  for (const int bone : _rig->ParentsFirst()) Place(bone, pose.bones[bone]);
  Connect(pose);
  for (auto aim = pose.aims.begin(); aim != pose.aims.end(); ++aim) {
    const auto isSameLimb = [&](const Aim& other) { return other.bone == aim->bone; };
    // Reach handles all aims of a bone together, so only the first of them starts it; a second run
    // would bend the limb again.
    if (std::any_of(pose.aims.begin(), aim, isSameLimb)) continue;
    Reach(aim->bone, pose);
    // A later aim may be given in the space of a bone that this reach has just moved, so the
    // matrices must be current.
    Connect(pose);
  }
}

void Figure::Place(int bone, const BonePose& pose) {
  const Placement& rest = _placements[bone];
  // Squash widens as it flattens: 0.2 scales x by 1.2 and y by 0.8.
  const float squash = pose.Total(Channel::kSquash);
  const Vec2 scale{pose.Total(Channel::kScaleX) * (1 + squash), pose.Total(Channel::kScaleY) * (1 - squash)};

  Part& part = _parts[bone];
  part.local = {rest.position + Vec2{pose.Total(Channel::kX), pose.Total(Channel::kY)},
                rest.rotation + pose.Total(Channel::kTurn), rest.scale * scale * pose.Total(Channel::kScale)};
  // Clears what Lengthen left from the previous solve.
  part.stretch = {};
  const Color color = pose.GetColor();
  part.color = {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
  part.attachment = pose[Setting::kAttachment];
  part.depth = pose[Setting::kDepth];
  part.visible = pose[Setting::kVisible] != 0;

  const int parent = _rig->Bones()[bone].parent;
  if (parent == kNoBone) return;
  // The parent's alpha already holds that of its own ancestors, so 0.5 under 0.5 shows at 0.25.
  // The other colour channels are not inherited.
  part.color.a *= _parts[parent].color.a;
  part.visible = part.visible && _parts[parent].visible;
  if (part.depth == kInheritedDepth) part.depth = _parts[parent].depth;
}

void Figure::Connect(const Pose& pose) {
  for (const int bone : _rig->ParentsFirst()) {
    const int parent = _rig->Bones()[bone].parent;
    const Affine above = parent == kNoBone ? Affine{} : _parts[parent].matrix;
    Part& part = _parts[bone];
    float rotation = part.local.rotation;
    // Upright takes back a share of the parent's lean: under a parent tilted by 30 degrees, 0.5
    // turns the bone back by 15. A mirrored parent reverses the sense of rotation, hence the sign.
    // `part.local` is left untouched, so running Connect again does not apply the correction
    // twice.
    if (const float upright = pose.bones[bone].Total(Channel::kUpright); upright != 0) {
      const float tilt = WrapAngle(above.yAxis.Angle() - 90);
      rotation -= upright * (above.Determinant() < 0 ? -tilt : tilt);
    }
    part.matrix = above * Affine::Compose(part.local.position, rotation, part.local.scale);
  }
}

// Blended aims are solved one by one and their angles averaged, so that a hand swings in an arc from pose to pose.
void Figure::Reach(int bone, const Pose& pose) {
  // `bone` is the end of the limb and must have a parent and a grandparent, which are the two
  // bones that turn.
  const int lower = _rig->Bones()[bone].parent;
  const int upper = _rig->Bones()[lower].parent;
  // Added turns are left out of the comparison, so waves keep playing on top of a reach. With 10
  // keyed, 5 added, a solved angle of 40 and weight 0.5, the change is 15 and the bone ends at 30,
  // which is 25 plus the 5.
  const float upperNow = _parts[upper].local.rotation - pose.bones[upper].Added(Channel::kTurn);
  const float lowerNow = _parts[lower].local.rotation - pose.bones[lower].Added(Channel::kTurn);
  Joints change;
  for (const Aim& aim : pose.aims) {
    if (aim.bone != bone) continue;
    const Joints joints = JointsFor(aim);
    change.upper += WrapAngle(joints.upper - upperNow) * aim.weight;
    // Here the angle is wrapped, not the difference: from -100 to 100 the joint travels 200
    // degrees through 0, and not the short way past 180.
    change.lower += (WrapAngle(joints.lower) - lowerNow) * aim.weight;
    change.length += (joints.length - 1) * aim.weight;
  }
  // Applied only after the loop, because JointsFor reads these same parts and each aim must be
  // solved from the same state.
  _parts[upper].local.rotation += change.upper;
  _parts[lower].local.rotation += change.lower;
  Lengthen(upper, lower, change.length);
  Lengthen(lower, bone, change.length);
}

Figure::Joints Figure::JointsFor(const Aim& aim) const {
  const int lower = _rig->Bones()[aim.bone].parent;
  const int base = _rig->Bones()[aim.limb].parent;
  const Placement& upperPlace = _parts[aim.limb].local;
  const Placement& lowerPlace = _parts[lower].local;

  Vec2 target = aim.space == kNoBone ? aim.point : _parts[aim.space].matrix.Apply(aim.point);
  // Brings the target into the space of the upper bone's parent, where that bone's local position
  // and rotation are measured.
  if (base != kNoBone) target = _parts[base].matrix.Inverse().Apply(target);
  const Vec2 line = target - upperPlace.position;
  const Vec2 first = lowerPlace.position * upperPlace.scale;
  const Vec2 second = _parts[aim.bone].local.position * lowerPlace.scale * upperPlace.scale;
  const float a = first.Length();
  const float b = second.Length();
  if (a < kTiny || b < kTiny) return {upperPlace.rotation, lowerPlace.rotation};

  const float distance = std::max(line.Length(), kTiny);
  // Law of cosines for the angle at the upper joint: lengths 3 and 4 at distance 5 give 18 / 30 =
  // 0.6, about 53 degrees. A target out of reach, say at 8, gives 1.19, which is clamped to 1 and
  // leaves the limb straight.
  const float cosine = Clamp((a * a + distance * distance - b * b) / (2 * a * distance), -1, 1);
  const float side = SideOf(aim.bend, line, _placements[aim.limb].position.x < 0 ? -1 : 1);
  const float upperAngle = line.Angle() + side * std::acos(cosine) / kDegreesToRadians;
  const float lowerAngle = (line - Vec2{a, 0}.Rotated(upperAngle)).Angle();

  Joints joints;
  // The bones need not lie along their x axis, so their own directions are taken off. The lower
  // bone also inherits the upper one's rotation, which is subtracted too.
  joints.upper = upperAngle - first.Angle();
  joints.lower = lowerAngle - second.Angle() - joints.upper;
  // Only lengthens: a limb of 3 + 4 at distance 8 gets 8 / 7.
  if (aim.stretch) joints.length = std::max(1.f, distance / (a + b));
  return joints;
}

void Figure::Lengthen(int bone, int child, float factor) {
  if (factor == 1) return;
  Vec2& joint = _parts[child].local.position;
  const float along = joint.Angle();
  // Turns the bone onto the x axis, scales along it and turns back, so the sprite keeps its width.
  // This stays out of the bone's matrix, so children are moved outwards but not scaled.
  _parts[bone].stretch = Affine::Compose({}, along, {factor, 1}) * Affine::Compose({}, -along, {1, 1});
  joint = joint * factor;
}

Affine Figure::SpriteMatrix(int bone) const {
  return _parts[bone].matrix * _parts[bone].stretch * _rig->Bones()[bone].spriteToBone;
}

// The bone must have an attachment; ShownBones checks that before it asks for the sprite.
const Sprite& Figure::SpriteOf(int bone) const {
  return _rig->Bones()[bone].attachments[_parts[bone].attachment].sprites[_skin];
}

std::vector<int> Figure::ShownBones() const {
  std::vector<int> shown;
  for (int bone = 0; bone < static_cast<int>(_parts.size()); ++bone) {
    const Part& part = _parts[bone];
    if (part.visible && part.color.a > 0 && part.attachment != kNoAttachment && SpriteOf(bone)) shown.push_back(bone);
  }
  const auto depth = [this](int bone) {
    // A depth still inherited after Place means that no ancestor set one either, so the bone's own
    // depth counts.
    return _parts[bone].depth == kInheritedDepth ? OwnDepth(bone) : _parts[bone].depth;
  };
  // Stable, so bones of equal depth keep the rig's order and the later one is drawn on top.
  std::stable_sort(shown.begin(), shown.end(), [&](int a, int b) { return depth(a) < depth(b); });
  return shown;
}

Rect Figure::Bounds() const {
  std::optional<Rect> bounds;
  for (const int bone : ShownBones()) {
    const Rect box = SpriteMatrix(bone).BoundsOf(SpriteOf(bone).Bounds());
    // The first box seeds the result, so the origin is not drawn into it. With nothing shown, the
    // result is a default Rect.
    bounds = bounds.value_or(box).Including(box.min).Including(box.max);
  }
  return bounds.value_or(Rect{});
}

void Figure::Draw(DrawList& list) const {
  for (const int bone : ShownBones()) list.AddSprite(SpriteOf(bone), SpriteMatrix(bone), _parts[bone].color);
}

}  // namespace platform
