#pragma once

#include <vector>

#include "platform/core/random.h"

namespace Game::Wardling::Scripts::Common {

// Picks from the front of a pool and sends the pick to its back, so that it does not come again soon.
class SmartRandom {
 public:
  // The first `candidateCount` numbers of the pool, at least one, can be picked. Its draws come from a stream of its
  // own, seeded from the game's as it is made: a line heard meanwhile, which draws its clip from the game's stream
  // whenever it happens to be said, leaves the picks alone.
  SmartRandom(std::vector<int> numbers, int candidateCount, std::vector<float> intervals);

  // Both give 0 when there is nothing to pick from.
  int PickNumber();
  float PickInterval();

 private:
  std::vector<int> _pool;
  int _candidateCount;
  std::vector<float> _intervals;
  platform::RandomStream _random;
};

}  // namespace Game::Wardling::Scripts::Common
