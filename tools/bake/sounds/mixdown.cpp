/*
 * Turns a sound that has been spelt out into samples, then brings them to the level of their kind.
 * Render gets its raw samples from the Studio or, for a mix, from itself layer by layer; it shapes
 * them and lays out their repetitions. They leave it peaking at 1, with the wanted gain beside
 * them as a number, which is applied when layers are added up or in Master. The cycle of a loop
 * travels in the same way until Master folds the loop by it.
 */
#include "tools/bake/sounds/mixdown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/core/random.h"

namespace bake::sounds {
namespace {

using platform::Data;

// By ClipKind, in decibels below full scale. Whichever of the two is reached first decides.
struct Level {
  float loudness, peak;
  int kilobits;
};
constexpr std::array<Level, 4> kLevels{{{-18, -2, 32}, {-23, -6, 56}, {-30, -9, 56}, {-32, -10, 72}}};

constexpr float kSilence = -60;       // decibels
constexpr float kFullScale = -0.5f;   // the encoder overshoots a little
constexpr float kDeclick = 0.002f;    // seconds
constexpr float kBreath = 0.12f;      // after a line, so that the next one does not tread on it
constexpr float kLoopOverlap = 0.2f;  // the share of a loop's tail that lies over its start, unless it has a cycle
// An effect is heard over the music when it is as loud as the music, or when its peaks rise this far above that.
constexpr float kPeakOverMusic = 8;

// One sounding of a layer.
struct Hit {
  float at = 0, cents = 0, factor = 1;
};

std::vector<float> Numbers(const Data& value) {
  if (!value.IsList()) return {NumberOr(value, 0)};
  std::vector<float> numbers;
  for (const Data& item : value) numbers.push_back(item.AsFloat());
  return numbers;
}

void Normalise(Samples& samples) {
  if (samples.Peak() < FromDecibels(kSilence)) throw std::runtime_error("the sound is silent");
  samples.Scale(1 / samples.Peak());
}

Mixdown RenderSource(const Data& sound, const Studio& studio) {
  if (sound["synth"]) return {studio.Synthesise(sound["synth"].AsText())};
  if (sound["play"]) return {studio.PlayPhrase(sound)};
  if (sound["say"]) return {studio.Speak(sound["say"].AsText(), sound["voice"])};

  const Data& layers = sound["mix"];
  // A lone layer is handed on with its gain intact, and Render adds the outer gain to it: -3
  // inside and -6 outside make -9. In a larger mix the gains are spent on the balance between the
  // layers, and the mix itself starts again from 0.
  if (layers.Size() == 1) return Render(layers.At(0), studio);
  Mixdown mix;
  for (const Data& layer : layers) {
    const Mixdown part = Render(layer, studio);
    mix.samples.Add(part.samples, 0, FromDecibels(part.gain));
    mix.cycle = std::max(mix.cycle, part.cycle);
  }
  return mix;
}

void Shape(Samples& samples, const Data& sound, const Studio& studio) {
  if (sound["glide"] || sound["wobble"]) {
    const std::vector<float> glide = Numbers(sound["glide"]);
    const platform::Vec2 wobble = sound["wobble"] ? sound["wobble"].AsVec2() : platform::Vec2{};  // hertz, cents
    samples.Bend([&, seconds = samples.Seconds()](float time) {
      return Along(glide, time / seconds) + wobble.y * std::sin(2 * platform::kPi * wobble.x * time);
    });
  }
  if (sound["sweep"]) samples.Sweep(Numbers(sound["sweep"]), NumberOr(sound["q"], 1));
  if (sound["sox"]) samples = studio.Filter(std::move(samples), sound["sox"].AsText());
  // The cut comes after the bending, so `length` is the time as heard, and before the release,
  // which counts back from the end it finds when it is called.
  if (sound["length"]) samples.Cut(sound["length"].AsFloat());
  if (sound["decay"]) samples.Decay(sound["decay"].AsFloat());
  samples.Attack(NumberOr(sound["attack"], kDeclick / 4));
  samples.Release(NumberOr(sound["release"], kDeclick));
}

std::vector<Hit> HitsOf(const Data& sound) {
  platform::RandomStream random;
  const Data& pattern = sound["scatter"] ? sound["scatter"] : sound["repeat"];
  const platform::Vec2 countAndTime = pattern ? pattern.AsVec2() : platform::Vec2{1, 0};
  const std::vector<float> pitches = Numbers(sound["pitch"]);
  const float vary = NumberOr(sound["vary"], 0);

  std::vector<Hit> hits;
  for (const float at : Numbers(sound["at"])) {
    for (int index = 0; index < static_cast<int>(countAndTime.x); ++index) {
      const auto place = static_cast<float>(index);
      // The pitches go round by the number of hits so far, across the `at` times too: with `at` 0
      // and 1 and pitches 0 and 700, the hit at 1 second is raised by 700 cents.
      Hit hit{at, pitches[hits.size() % pitches.size()] + random.Range(-vary, vary)};
      hit.cents += NumberOr(sound["rise"], 0) * place / std::max(countAndTime.x - 1, 1.f);
      if (sound["scatter"]) {
        // Each in a slot of its own, so that there are neither clumps nor long gaps.
        hit.at += countAndTime.y * (place + random.Value()) / countAndTime.x;
        hit.factor = random.Range(0.35f, 1.f);
      } else {
        // The second number of `repeat` is the gap from one hit to the next, but that of `scatter`
        // is the whole span: 4 hits scattered over 2 seconds have slots of 0.5.
        hit.at += countAndTime.y * place;
      }
      hits.push_back(hit);
    }
  }
  return hits;
}

void Arrange(Mixdown& mixdown, const std::vector<Hit>& hits) {
  Samples arranged;
  for (const Hit& hit : hits) {
    Samples copy = mixdown.samples;
    if (hit.cents != 0) copy.Bend([&](float) { return hit.cents; });
    arranged.Add(copy, hit.at, hit.factor);
  }
  mixdown.samples = std::move(arranged);
  // Raised by 1200 cents it plays twice as fast, so a cycle of 2 seconds becomes 1.
  mixdown.cycle = hits.size() == 1 ? mixdown.cycle / FromCents(hits[0].cents) : 0;
}

}  // namespace

Mixdown Render(const Data& sound, const Studio& studio) {
  Mixdown mixdown = RenderSource(sound, studio);
  Normalise(mixdown.samples);
  Shape(mixdown.samples, sound, studio);
  if (sound["length"]) mixdown.cycle = 0;
  Arrange(mixdown, HitsOf(sound));
  Normalise(mixdown.samples);
  mixdown.gain += NumberOr(sound["gain"], 0);
  mixdown.cycle = NumberOr(sound["cycle"], mixdown.cycle);
  return mixdown;
}

Samples Master(Mixdown mixdown, ClipKind kind) {
  Samples& samples = mixdown.samples;
  // Folding adds the tail to the start and can raise the peak, so it has to come before Normalise.
  // Without a cycle, 10 seconds become 8, with the last 2 laid over the start.
  if (kind == ClipKind::Loop) samples.Fold(mixdown.cycle > 0 ? mixdown.cycle : samples.Seconds() * (1 - kLoopOverlap));
  if (kind == ClipKind::Speech) samples.Add({}, samples.Seconds() + kBreath);
  Normalise(samples);

  const Level& level = kLevels[static_cast<size_t>(kind)];
  // Since the samples peak at 1, this is both the gain to apply and the peak that results. Speech
  // of loudness -12 needs -6 to come to -18; that is under the limit of -2, so -6 stands, and a
  // gain of 3 makes it -3.
  const float peak = std::min(level.loudness - samples.Loudness(), level.peak) + mixdown.gain;
  if (peak > kFullScale) throw std::runtime_error("the sound clips: lower its gain");
  if (peak < kSilence) throw std::runtime_error("the sound is silent: raise its gain");
  const float music = kLevels[static_cast<size_t>(ClipKind::Music)].loudness;
  const bool isEffect = kind == ClipKind::Effect || kind == ClipKind::Loop;
  // Both have to fall short: a brief click may be less loud than the music as a whole, yet it
  // passes when its peak reaches -32 + 8 = -24.
  if (isEffect && samples.Loudness() + peak < music && peak < music + kPeakOverMusic) {
    throw std::runtime_error("the sound is lost under the music: raise its gain");
  }
  samples.Scale(FromDecibels(peak));
  return std::move(samples);
}

int Kilobits(ClipKind kind) { return kLevels[static_cast<size_t>(kind)].kilobits; }

}  // namespace bake::sounds
