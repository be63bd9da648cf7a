#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/math.h"

namespace platform {

// What an animation can vary smoothly on a bone. World units, y up, degrees counter-clockwise.
enum class Channel : std::uint8_t {
  kX,
  kY,
  kTurn,
  kScale,
  kScaleX,
  kScaleY,
  kSquash,
  kUpright,
  kAlpha,
  kRed,
  kGreen,
  kBlue,
};

// What an animation can only switch on a bone.
enum class Setting : std::uint8_t { kAttachment, kDepth, kVisible };

// Which way the elbow or knee of a reaching limb points.
enum class Bend : std::uint8_t { kOut, kIn, kUp, kDown, kLeft, kRight, kClockwise, kCounterClockwise };

Bend Mirrored(Bend bend);

inline constexpr int kNoBone = -1;
inline constexpr int kNoAttachment = -1;
inline constexpr int kInheritedDepth = std::numeric_limits<int>::min();

// The depth at which a bone draws unless it is moved; the gaps leave room just over and under each.
constexpr int OwnDepth(int bone) { return 3 * bone; }

// Where a bone lies in its parent.
struct Placement {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

// The values of one bone.
struct BonePose {
  static constexpr std::size_t kChannels = static_cast<std::size_t>(Channel::kBlue) + 1;

  float& Value(Channel channel) { return values[static_cast<std::size_t>(channel)]; }
  float& Added(Channel channel) { return added[static_cast<std::size_t>(channel)]; }
  int& operator[](Setting setting) { return settings[static_cast<std::size_t>(setting)]; }
  float Value(Channel channel) const { return values[static_cast<std::size_t>(channel)]; }
  float Added(Channel channel) const { return added[static_cast<std::size_t>(channel)]; }
  float Total(Channel channel) const { return Value(channel) + Added(channel); }
  int operator[](Setting setting) const { return settings[static_cast<std::size_t>(setting)]; }

  Color GetColor() const;
  void SetColor(Color color);

  std::array<float, kChannels> values{0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1};
  // Kept apart from `values`, so that waves survive the layers that set a value after them.
  std::array<float, kChannels> added{};
  std::array<int, 3> settings{kNoAttachment, kInheritedDepth, 1};
};

// Asks the two bones above `bone` to bring its joint to `point`, which is measured in the bone `space`.
struct Aim {
  int bone = kNoBone;
  // The upper of the two, which stands for the limb.
  int limb = kNoBone;
  // kNoBone for the rig's own space.
  int space = kNoBone;
  Vec2 point;
  Bend bend = Bend::kOut;
  bool stretch = false;
  float weight = 1;
};

// A figure at one moment, as animations leave it and before it is solved into matrices.
struct Pose {
  // Moves every channel and aim by `share` towards `other`, and takes its settings if `takeSettings`.
  void Blend(const Pose& other, float share, bool takeSettings);
  // Winds every turn by whole circles to lie nearest to that of `other`, so that a blend takes the short way.
  void Unwind(const Pose& other);

  std::vector<BonePose> bones;
  // A limb has several while poses are blended.
  std::vector<Aim> aims;
};

}  // namespace platform
