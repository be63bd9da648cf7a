#pragma once

namespace Game::Wardling::Scripts::Common {

// Random integers that do not come up too often in a row: lanes, kinds of obstacle.
class LimitedRandomController {
 public:
  // From `min` up to but not including `max`. A `maxConsecutive` of 1 forbids every repeat.
  int GetRandomLimited(int min, int max, int maxConsecutive = 2);

 private:
  int _lastValue = -1;
  int _sameCount = 0;
};

}  // namespace Game::Wardling::Scripts::Common
