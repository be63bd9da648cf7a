// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>

namespace platform {

// A stream of its own, for what must not disturb the game's draws: particles, test players.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : _state(seed) {}

  int Range(int min, int end);        // `end` itself is never drawn; an empty range gives `min`
  float Range(float min, float max);  // anywhere between the two
  float Value() { return Range(0.f, 1.f); }

 private:
  uint32_t Next();

  uint64_t _state;
};

// The game's one stream.
namespace Random {

void Seed(uint64_t seed);
// A stream of its own, from the seed and `salt` alone: what it gives never hangs on how many draws the game's stream
// has made before, as when a line is said or left out as the voice is free. Each call for a salt gives the next one.
RandomStream Stream(uint64_t salt);
// The game's stream itself, for code that takes a stream.
RandomStream& Shared();
int Range(int min, int end);
float Range(float min, float max);
float Value();

}  // namespace Random
}  // namespace platform
