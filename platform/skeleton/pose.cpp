/*
 * Mixes two poses of the same skeleton, bone by bone and channel by channel. Both poses must list
 * the same bones in the same order, as bones are matched by index alone. Aims are not matched: the
 * two lists are joined and share the weight.
 */
#include "platform/skeleton/pose.h"

#include <algorithm>
#include <cmath>

namespace platform {

Bend Mirrored(Bend bend) {
  switch (bend) {
    case Bend::kLeft: return Bend::kRight;
    case Bend::kRight: return Bend::kLeft;
    case Bend::kClockwise: return Bend::kCounterClockwise;
    case Bend::kCounterClockwise: return Bend::kClockwise;
    default: return bend;
  }
}

Color BonePose::GetColor() const {
  return {Total(Channel::kRed), Total(Channel::kGreen), Total(Channel::kBlue), Total(Channel::kAlpha)};
}

void BonePose::SetColor(Color color) {
  Value(Channel::kRed) = color.r;
  Value(Channel::kGreen) = color.g;
  Value(Channel::kBlue) = color.b;
  Value(Channel::kAlpha) = color.a;
}

void Pose::Blend(const Pose& other, float share, bool takeSettings) {
  for (std::size_t index = 0; index < bones.size(); ++index) {
    BonePose& bone = bones[index];
    const BonePose& target = other.bones[index];
    for (std::size_t channel = 0; channel < BonePose::kChannels; ++channel) {
      bone.values[channel] += (target.values[channel] - bone.values[channel]) * share;
      bone.added[channel] += (target.added[channel] - bone.added[channel]) * share;
    }
    if (takeSettings) bone.settings = target.settings;
  }
  // At a share of 0.25, an aim of weight 1 here keeps 0.75 and one from `other` comes in at 0.25.
  // At 0 or 1 one side weighs nothing and is dropped below.
  for (Aim& aim : aims) aim.weight *= 1 - share;
  for (Aim aim : other.aims) {
    aim.weight *= share;
    aims.push_back(aim);
  }
  std::erase_if(aims, [](const Aim& aim) { return aim.weight == 0; });
}

void Pose::Unwind(const Pose& other) {
  for (std::size_t index = 0; index < bones.size(); ++index) {
    const float gap = other.bones[index].Total(Channel::kTurn) - bones[index].Total(Channel::kTurn);
    // Only a wheel or a somersault gets this far; an arm that swings from 100 to -100 must pass through 0.
    constexpr float kWoundUp = 270;
    // From -10 to 350 the gap is 360, so one circle is added and nothing is left to turn. A gap of
    // -200 is left alone.
    if (std::abs(gap) > kWoundUp) bones[index].Value(Channel::kTurn) += 360 * std::round(gap / 360);
  }
}

}  // namespace platform
