#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/skeleton/pose.h"
#include "platform/tween/ease.h"

namespace platform {

// Writes into a pose what it keys at a time (in seconds), and leaves the rest alone.
using Clip = std::function<void(float time, Pose& pose)>;

// A clip with its length and its events: an animation, or a piece of one.
struct Motion {
  struct Cue {
    float time;
    std::string name;
  };

  Clip clip;
  // Zero for a still pose.
  float length = 0;
  // In order of time.
  std::vector<Cue> cues;
};

// The building blocks of which every animation is composed.
namespace Clips {

// When a key is reached, and how.
struct Arrival {
  float time = 0;
  Ease ease = Ease::Linear;
  // Jumps at `time` in place of easing there.
  bool step = false;
};

template <class T>
struct Key {
  Arrival arrival;
  T value;
};

struct Target {
  int bone = kNoBone;
  Channel channel = Channel::kX;
  bool adds = false;
};

enum class WaveShape : std::uint8_t { kSine, kPulse, kHop, kShake };

// How a motion is laid on the clock of the animation that uses it.
struct Timing {
  float start = 0;
  // Seconds that it plays for.
  float span = 0;
  // Seconds of one cycle here; zero for a still pose.
  float period = 0;
  // As a share of a cycle.
  float lag = 0;
  float amount = 1;
  bool reverse = false;
  // Seconds; without a fade-out it holds its end.
  float fadeIn = 0;
  float fadeOut = 0;
};

// Before its first key it comes from the value beneath; after its last it holds. Turning a limb ends its reach.
Clip Curve(Target target, std::vector<Key<float>> keys);
// Like `Curve`, from one whole clip to the next.
Clip Timeline(std::vector<Key<Clip>> keys);
Clip Wave(Target target, WaveShape shape, float amplitude, float period, float lag);
Clip Switch(int bone, Setting setting, int value);
Clip Reach(const Aim& aim);
Clip LetGo(int limb);
Clip Layers(std::vector<Clip> layers);
// Also lays the motion's events on the new clock; the length is where its span ends.
Motion Timed(const Motion& motion, const Timing& timing);

}  // namespace Clips
}  // namespace platform
