/*
 * Draws one number from the front of the pool and rotates it to the back, and draws intervals
 * independently of that.
 */
#include "game/common/smart_random.h"

#include <algorithm>
#include <utility>

#include "platform/core/random.h"

namespace Game::Wardling::Scripts::Common {

SmartRandom::SmartRandom(std::vector<int> numbers, int candidateCount, std::vector<float> intervals,
                         platform::RandomStream* random)
    : _pool(std::move(numbers)),
      _candidateCount(std::max(1, candidateCount)),
      _intervals(std::move(intervals)),
      _random(random) {}

int SmartRandom::PickNumber() {
  if (_pool.empty()) return 0;
  const int candidates = std::min(_candidateCount, static_cast<int>(_pool.size()));
  // With {1, 2, 3, 4}, two candidates and a draw of 1, it takes 2 and leaves {1, 3, 4, 2}.
  const auto pick = _pool.begin() + Draw(candidates);
  std::rotate(pick, pick + 1, _pool.end());
  return _pool.back();
}

float SmartRandom::PickInterval() const {
  return _intervals.empty() ? 0 : _intervals[Draw(static_cast<int>(_intervals.size()))];
}

}  // namespace Game::Wardling::Scripts::Common
