#pragma once

#include <vector>

#include "platform/core/random.h"

namespace Game::Wardling::Scripts::Common {

// Picks from the front of a pool and sends the pick to its back, so that it does not come again soon.
class SmartRandom {
 public:
  // The first `candidateCount` numbers of the pool, at least one, can be picked.
  // With `random`, which must outlive it, it draws from that stream; else from the game's.
  SmartRandom(std::vector<int> numbers, int candidateCount, std::vector<float> intervals,
              platform::RandomStream* random = nullptr);

  // Both give 0 when there is nothing to pick from.
  int PickNumber();
  float PickInterval() const;

 private:
  int Draw(int end) const { return (_random ? *_random : platform::Random::Shared()).Range(0, end); }

  std::vector<int> _pool;
  int _candidateCount;
  std::vector<float> _intervals;
  platform::RandomStream* _random;
};

}  // namespace Game::Wardling::Scripts::Common
