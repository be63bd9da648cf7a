#pragma once

#include <memory>
#include <vector>

#include "platform/scene/fields.h"

namespace platform {

/// The standard easing curves. `Flash` goes out and back again and again.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
};

/// Maps the share of time that has passed to the share of the way: a standard ease, or a smooth line through keys.
/// As a scene field it is a name (`OutBack`) or a list of [time, value] keys (`[[0, 0], [0.3, 0.8], [1, 1]]`).
class EaseCurve {
 public:
  struct Key {
    float time;
    float value;
  };

  EaseCurve(Ease ease = Ease::Linear) : _ease(ease) {}

  /// Back: `strength` is the overshoot (1.7 as a rule). Elastic: the swing (at least 1) and its `period` (0.3).
  /// Flash: the number of legs, and from 0 to 1 how much they weaken on the way.
  EaseCurve(Ease ease, float strength, float period = 0) : _ease(ease), _strength(strength), _period(period) {}

  /// At least two keys, in rising order of time. The line never overshoots a key; two keys give a straight one.
  explicit EaseCurve(std::vector<Key> keys);

  /// `time` runs from 0 to 1.
  float At(float time) const;

 private:
  Ease _ease = Ease::Linear;
  float _strength = 0;
  float _period = 0;
  std::shared_ptr<const std::vector<Key>> _keys;
};

template <>
struct FieldCodec<EaseCurve> {
  static void Read(EaseCurve& field, const Data& data, const References& references);
};

}  // namespace platform
