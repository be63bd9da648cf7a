/*
 * Builds the closures that animations are made of. Each takes a time and a pose and changes the
 * pose in place; Curve and Timeline ask LegAt where the time lies among their keys, while
 * Timeline, Layers and Timed run the clips they hold. What a clip needs is captured by value, so
 * it can outlive the call that built it. Order matters: a later layer sees and may overwrite what
 * earlier ones wrote.
 */
#include "platform/skeleton/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::Clips {
namespace {

// Seconds. Forgives the rounding of a length that was cut into cycles.
constexpr float kSlack = 1e-4f;

// Where a time lies among keys: `share` of the way from `from` to `to`. No `from` means what lies beneath.
template <class T>
struct Leg {
  const T* from = nullptr;
  const T* to = nullptr;
  float share = 0;
};

// Needs keys in ascending time, as the search stops at the first one not yet reached. With keys at
// 1 and 3 and time 2, `from` is the first key and the ease gets (2 - 1) / (3 - 1) = 0.5. The
// result points into `keys`.
template <class T>
Leg<T> LegAt(const std::vector<Key<T>>& keys, float time) {
  Leg<T> leg;
  float start = 0;
  for (const auto& [arrival, value] : keys) {
    if (time + kSlack < arrival.time) {
      // A step key holds the previous value until its time. The second test also covers a key that
      // the slack let in early, where the share would come out negative.
      if (arrival.step || time <= start) break;
      leg.to = &value;
      leg.share = EaseCurve(arrival.ease).At((time - start) / (arrival.time - start));
      break;
    }
    leg.from = &value;
    start = arrival.time;
  }
  return leg;
}

void EndReach(Pose& pose, int limb) {
  std::erase_if(pose.aims, [limb](const Aim& aim) { return aim.limb == limb; });
}

// Each shape starts at 0 and repeats after one whole cycle. Sine and shake swing to both sides of
// 0, while pulse and hop stay between 0 and 1.
float WaveAt(WaveShape shape, float cycles) {
  const float angle = 2 * kPi * cycles;
  switch (shape) {
    case WaveShape::kSine: return std::sin(angle);
    case WaveShape::kPulse: return (1 - std::cos(angle)) / 2;
    case WaveShape::kHop: return std::abs(std::sin(angle / 2));
    case WaveShape::kShake: return 0.6f * std::sin(5 * angle) + 0.4f * std::sin(8 * angle);
  }
  return 0;
}

// The share of its own length that a motion has reached. The end of a cycle is 1, not the next cycle's 0.
float Progress(const Timing& timing, float elapsed) {
  if (timing.period <= 0) return 0;
  // Capping at the span freezes the motion at its end. With period 1 and span 2, any later time
  // gives 2 cycles, whose fraction 0 then becomes 1, the last frame.
  const float cycles = std::min(elapsed, timing.span) / timing.period - timing.lag;
  float share = cycles - std::floor(cycles);
  if (cycles > kSlack && share < kSlack) share = 1;
  return timing.reverse ? 1 - share : share;
}

float Presence(const Timing& timing, float elapsed) {
  float presence = 1;
  if (timing.fadeIn > 0) presence = std::min(presence, elapsed / timing.fadeIn);
  // Past the span this ramp turns negative, clamps to 0, and Timed then leaves the pose alone.
  if (timing.fadeOut > 0) presence = std::min(presence, (timing.span - elapsed) / timing.fadeOut);
  return presence < 1 ? EaseCurve(Ease::InOutSine).At(Clamp01(presence)) : 1;
}

std::vector<Motion::Cue> TimedCues(const Motion& motion, const Timing& timing) {
  std::vector<Motion::Cue> cues;
  for (const auto& [time, name] : motion.cues) {
    if (timing.period <= 0) {
      cues.push_back({timing.start, name});
      continue;
    }
    const float share = timing.reverse ? 1 - time / motion.length : time / motion.length;
    // Finds the cue's place in a lagged cycle: share 0.75 with lag 0.5 comes at 0.25. Without lag
    // the wrap is skipped, since it would turn a cue at the very end, share 1, into one at the
    // start.
    const float first = timing.lag == 0 ? share : share + timing.lag - std::floor(share + timing.lag);
    // An event at the very start of a cycle belongs to that cycle, so it is not repeated at the end of the span.
    const float end = timing.span + (first == 0 ? -kSlack : kSlack);
    for (int cycle = 0; (first + static_cast<float>(cycle)) * timing.period <= end; ++cycle) {
      cues.push_back({timing.start + (first + static_cast<float>(cycle)) * timing.period, name});
    }
  }
  return cues;
}

}  // namespace

Clip Curve(Target target, std::vector<Key<float>> keys) {
  return [target, keys = std::move(keys)](float time, Pose& pose) {
    BonePose& bone = pose.bones[target.bone];
    const Leg<float> leg = LegAt(keys, time);
    // An adding curve starts from 0 and sums with whatever else adds to the channel; the other
    // kind starts from the value beneath and replaces it.
    float value = target.adds ? 0 : bone.Value(target.channel);
    if (leg.from) value = *leg.from;
    if (leg.to) value += (*leg.to - value) * leg.share;
    if (target.adds) {
      bone.Added(target.channel) += value;
    } else {
      bone.Value(target.channel) = value;
      if (target.channel == Channel::kTurn) EndReach(pose, target.bone);
    }
  };
}

Clip Timeline(std::vector<Key<Clip>> keys) {
  return [keys = std::move(keys)](float time, Pose& pose) {
    const Leg<Clip> leg = LegAt(keys, time);
    Pose next;
    if (leg.to) {
      // The copy must be taken before `from` writes into `pose`, so that both clips start from the
      // same pose beneath.
      next = pose;
      (*leg.to)(time, next);
    }
    if (leg.from) (*leg.from)(time, pose);
    if (leg.to) pose.Blend(next, leg.share, leg.share >= 0.5f);
  };
}

// `period` must not be 0, as the time is divided by it. With period 2 and lag 0.25, a cycle begins
// at 0.5 seconds.
Clip Wave(Target target, WaveShape shape, float amplitude, float period, float lag) {
  return [=](float time, Pose& pose) {
    pose.bones[target.bone].Added(target.channel) += amplitude * WaveAt(shape, time / period - lag);
  };
}

Clip Switch(int bone, Setting setting, int value) {
  return [=](float, Pose& pose) { pose.bones[bone][setting] = value; };
}

Clip Reach(const Aim& aim) {
  // Letting go first keeps a reach from piling onto one that a lower layer gave the same limb.
  return Layers({LetGo(aim.limb), [aim](float, Pose& pose) { pose.aims.push_back(aim); }});
}

Clip LetGo(int limb) {
  return [limb](float, Pose& pose) { EndReach(pose, limb); };
}

Clip Layers(std::vector<Clip> layers) {
  // A single layer is returned unwrapped, and an empty list gives a clip that changes nothing.
  if (layers.size() == 1) return std::move(layers.front());
  return [layers = std::move(layers)](float time, Pose& pose) {
    for (const Clip& layer : layers) layer(time, pose);
  };
}

Motion Timed(const Motion& motion, const Timing& timing) {
  Clip clip = [inner = motion.clip, length = motion.length, timing](float time, Pose& pose) {
    if (time + kSlack < timing.start) return;
    const float elapsed = std::max(time - timing.start, 0.f);
    const float presence = Presence(timing, elapsed);
    if (presence <= 0) return;
    const float innerTime = Progress(timing, elapsed) * length;
    // At full strength the clip writes straight into the pose. Otherwise it writes into a copy
    // that is mixed in: presence 0.5 with amount 0.5 gives a weight of 0.25.
    if (presence >= 1 && timing.amount == 1) return inner(innerTime, pose);
    Pose applied = pose;
    inner(innerTime, applied);
    pose.Blend(applied, presence * timing.amount, true);
  };
  return {std::move(clip), timing.start + timing.span, TimedCues(motion, timing)};
}

}  // namespace platform::Clips
