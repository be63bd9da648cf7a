/*
 * Counts how often the last value has come up again, and at the limit draws once more from the
 * other values.
 */
#include "game/common/limited_random_controller.h"

#include "platform/core/random.h"

namespace Game::Wardling::Scripts::Common {

int LimitedRandomController::GetRandomLimited(int min, int max, int maxConsecutive) {
  // With a single value there is no other to change to.
  if (max - min <= 1) return min;
  int value = platform::Random::Range(min, max);
  if (value != _lastValue) {
    _sameCount = 1;
  } else if (++_sameCount >= maxConsecutive) {
    value = platform::Random::Range(min, max - 1);
    // Stepping over the last value keeps the others equally likely: for 0 to 2 with 1 last, a draw
    // of 0 stays and 1 becomes 2.
    if (value >= _lastValue) ++value;
    _sameCount = 0;
  }
  _lastValue = value;
  return value;
}

}  // namespace Game::Wardling::Scripts::Common
