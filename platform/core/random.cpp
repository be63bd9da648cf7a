/*
 * Draws numbers by stepping a 64-bit state and mixing its bits. The game's stream and the record
 * of forks are shared services; Seed resets both, so the same seed and the same order of calls
 * repeat the same numbers.
 */
#include "platform/core/random.h"

#include <map>

#include "platform/core/service.h"

namespace platform {

// SplitMix64: neighbouring seeds give unrelated streams.
uint32_t RandomStream::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int RandomStream::Range(int min, int end) {
  if (end <= min) return min;
  // Widened before subtracting, so the full int range cannot overflow. A draw of 2^31 over a count
  // of 6 gives 3.
  const auto count = static_cast<uint64_t>(static_cast<int64_t>(end) - min);
  return static_cast<int>(min + static_cast<int64_t>((Next() * count) >> 32));
}

float RandomStream::Range(float min, float max) {
  // A float holds 24 bits exactly, so the fraction stays below 1.
  return min + (max - min) * static_cast<float>(Next() >> 8) * 0x1p-24f;
}

namespace {

struct Forks {
  uint64_t seed = 1;
  std::map<uint64_t, uint64_t> given;  // for each salt, how many streams
};

}  // namespace

void Random::Seed(uint64_t seed) {
  Service<RandomStream>() = RandomStream(seed);
  Service<Forks>() = {.seed = seed};
}

RandomStream Random::Stream(uint64_t salt) {
  Forks& forks = Service<Forks>();
  RandomStream mix(forks.seed ^ (salt * 0x9e3779b97f4a7c15));
  // The mixed salt fills the upper half and the count is added below, so repeated calls get
  // neighbouring seeds.
  return RandomStream((static_cast<uint64_t>(mix.Range(0, 1 << 30)) << 32) + forks.given[salt]++);
}
RandomStream& Random::Shared() { return Service<RandomStream>(); }
int Random::Range(int min, int end) { return Shared().Range(min, end); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
float Random::Value() { return Shared().Value(); }

}  // namespace platform
