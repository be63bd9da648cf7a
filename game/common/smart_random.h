#pragma once

#include <vector>

namespace Game::Wardling::Scripts::Common {

// Picks from the front of a pool and sends the pick to its back, so that it does not come again soon.
class SmartRandom {
 public:
  // The first `candidateCount` numbers of the pool, at least one, can be picked.
  SmartRandom(std::vector<int> numbers, int candidateCount, std::vector<float> intervals);

  // Both give 0 when there is nothing to pick from.
  int PickNumber();
  float PickInterval() const;

 private:
  std::vector<int> _pool;
  int _candidateCount;
  std::vector<float> _intervals;
};

}  // namespace Game::Wardling::Scripts::Common
