/*
 * Shapes and measures sound that is held as one vector of floats with its channels interleaved.
 * Times in seconds become positions through ValuesIn, which lands on a whole frame, so that cuts,
 * offsets and folds do not swap the channels. The fades and the decay go through Shape, which
 * gives all channels of a frame the same factor. The shaping is done in place, so a later call
 * works with the length and level that an earlier one left.
 */
#include "tools/bake/sounds/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/core/math.h"

namespace bake::sounds {
namespace {

using platform::kPi;

constexpr float kQuietBelowPeak = -50;  // decibels
constexpr float kPauseBelowLoudest = -15;
constexpr float kLoudnessBlock = 0.1f;
constexpr float kBassCorner = 150;  // hertz

// Two of these that cross keep the power of noise constant.
float Ramp(float along) { return std::sin(platform::Clamp01(along) * kPi / 2); }

void AppendNumber(std::string& bytes, size_t number, int width) {
  for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>(number >> (8 * byte));
}

}  // namespace

float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

float FromCents(float cents) { return std::exp2(cents / 1200); }

// Needs at least one point. With three points, 0.75 gives place 1.5, halfway between the second
// and the third. At 1 there is no point after the last, hence the `min`.
float Along(const std::vector<float>& points, float along) {
  const float place = platform::Clamp01(along) * static_cast<float>(points.size() - 1);
  const auto before = static_cast<size_t>(place);
  return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - std::floor(place));
}

Samples Samples::FromBytes(std::string_view bytes, int channels) {
  std::vector<float> values(bytes.size() / sizeof(float));
  if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
  return {std::move(values), channels};
}

std::string Samples::Bytes() const {
  return {reinterpret_cast<const char*>(_values.data()), _values.size() * sizeof(float)};
}

std::string Samples::Wav() const {
  constexpr size_t kFloatFormat = 3;
  const std::string samples = Bytes();
  std::string wav = "RIFF";
  // The size of all that follows this number: 4 bytes of WAVE, 24 of the format chunk and 8 of the
  // data header, then the samples.
  AppendNumber(wav, 36 + samples.size(), 4);
  wav += "WAVEfmt ";
  AppendNumber(wav, 16, 4);
  AppendNumber(wav, kFloatFormat, 2);
  AppendNumber(wav, _channels, 2);
  AppendNumber(wav, kRate, 4);
  AppendNumber(wav, kRate * _channels * sizeof(float), 4);
  AppendNumber(wav, _channels * sizeof(float), 2);
  AppendNumber(wav, 8 * sizeof(float), 2);
  wav += "data";
  AppendNumber(wav, samples.size(), 4);
  return wav + samples;
}

float Samples::Peak() const {
  float peak = 0;
  for (const float value : _values) peak = std::max(peak, std::abs(value));
  return peak;
}

bool Samples::HasFlatPeaks() const {
  constexpr int kRun = 4;
  const auto isFull = [](float value, float full) { return std::abs(value) >= full; };
  return std::search_n(_values.begin(), _values.end(), kRun, 0.999f, isFull) != _values.end();
}

float Samples::Loudness() const {
  const size_t block = ValuesIn(kLoudnessBlock);
  // One block more than the full ones, for the remainder. That one is divided by the length of a
  // whole block all the same, so a short remainder counts as quieter than it is.
  std::vector<float> powers(_values.size() / block + 1);
  std::vector<float> bass(_channels);
  for (size_t index = 0; index < _values.size(); ++index) {
    float& low = bass[index % _channels];
    low += (_values[index] - low) * (2 * kPi * kBassCorner / kRate);
    powers[index / block] += (_values[index] - low) * (_values[index] - low) / static_cast<float>(block);
  }
  // FromDecibels is for amplitudes and these are powers, hence the 2: -15 dB becomes 10^-1.5,
  // about 0.032 of the loudest block. In total silence the mean is 0 and the result minus
  // infinity, so silence has to be ruled out beforehand.
  const float pause = *std::max_element(powers.begin(), powers.end()) * FromDecibels(2 * kPauseBelowLoudest);
  std::erase_if(powers, [pause](float power) { return power < pause; });
  float mean = 0;
  for (const float power : powers) mean += power / static_cast<float>(powers.size());
  return 10 * std::log10(mean);
}

void Samples::Scale(float factor) {
  for (float& value : _values) value *= factor;
}

void Samples::Cut(float seconds) { _values.resize(std::min(_values.size(), ValuesIn(seconds))); }

void Samples::Attack(float seconds) {
  Shape([seconds](float time) { return Ramp(time / seconds); });
}

void Samples::Release(float seconds) {
  // `end` is fixed at the time of the call, so a cut made afterwards would take the fade away.
  Shape([seconds, end = Seconds()](float time) { return Ramp((end - time) / seconds); });
}

void Samples::Decay(float seconds) {
  // By this time the factor is down to 0.001, so the cut leaves no audible step.
  Cut(seconds);
  Shape([seconds](float time) { return FromDecibels(-60 * time / seconds); });
}

void Samples::TrimStart() {
  const float quiet = Peak() * FromDecibels(kQuietBelowPeak);
  const auto first = std::find_if(_values.begin(), _values.end(), [=](float value) { return std::abs(value) > quiet; });
  // Goes back to the start of the frame: in stereo, a first loud value at index 7 cuts at 6. In
  // silence nothing is above 0, and everything is erased.
  _values.erase(_values.begin(), first - (first - _values.begin()) % static_cast<ptrdiff_t>(_channels));
}

void Samples::TrimEnd() {
  const float quiet = Peak() * FromDecibels(kQuietBelowPeak);
  const auto last =
      std::find_if(_values.rbegin(), _values.rend(), [=](float value) { return std::abs(value) > quiet; });
  _values.resize(static_cast<size_t>(_values.rend() - last) / _channels * _channels);
}

void Samples::Add(const Samples& other, float at, float factor) {
  const size_t start = ValuesIn(at);
  _values.resize(std::max(_values.size(), start + other._values.size()));
  for (size_t index = 0; index < other._values.size(); ++index) _values[start + index] += other._values[index] * factor;
}

void Samples::Fold(float seconds) {
  const size_t length = std::max(ValuesIn(seconds), _channels);
  // The tail may go round more than once: when 10 seconds are folded to 4, both 4 to 8 and 8 to 10
  // are laid over the start. A sound shorter than the length is padded with zeros by the resize.
  for (size_t index = length; index < _values.size(); ++index) _values[index % length] += _values[index];
  _values.resize(length);
}

void Samples::Bend(const std::function<float(float)>& cents) {
  std::vector<float> bent;
  // The place is a double because a float beyond 2^20, some 22 seconds in, moves in steps of an
  // eighth or more. A constant 1200 cents advances by 2 values at a time, which gives an octave up
  // in half the time.
  for (double place = 0; place + 1 < static_cast<double>(_values.size());) {
    const auto before = static_cast<size_t>(place);
    bent.push_back(std::lerp(_values[before], _values[before + 1], static_cast<float>(place - std::floor(place))));
    place += FromCents(cents(static_cast<float>(place / kRate)));
  }
  _values = std::move(bent);
}

// A state-variable filter in its trapezoidal form, which stays stable however fast it is moved.
void Samples::Sweep(const std::vector<float>& hertz, float resonance) {
  float bandState = 0, lowState = 0;
  for (size_t index = 0; index < _values.size(); ++index) {
    const float gain = std::tan(kPi * Along(hertz, static_cast<float>(index) / static_cast<float>(Frames())) / kRate);
    const float band = (bandState + gain * (_values[index] - lowState)) / (1 + gain * (gain + 1 / resonance));
    const float low = lowState + gain * band;
    // The band and low values above are worked out from the old states, so the states may move on
    // only now.
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    _values[index] = band;
  }
}

size_t Samples::ValuesIn(float seconds) const {
  return static_cast<size_t>(std::llround(static_cast<double>(seconds) * kRate)) * _channels;
}

void Samples::Shape(const std::function<float(float)>& factorAtTime) {
  for (size_t frame = 0; frame < Frames(); ++frame) {
    const float factor = factorAtTime(static_cast<float>(frame) / kRate);
    for (size_t channel = 0; channel < _channels; ++channel) _values[frame * _channels + channel] *= factor;
  }
}

}  // namespace bake::sounds
