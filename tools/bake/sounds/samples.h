// A piece of sound at 48 kHz, and the ways of shaping it that sox lacks. Times are in seconds.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sounds {

float FromDecibels(float decibels);
float FromCents(float cents);

// The value at `along` (0 to 1) of the line through evenly spaced points.
float Along(const std::vector<float>& points, float along);

class Samples {
 public:
  static constexpr int kRate = 48000;

  Samples() = default;
  Samples(std::vector<float> values, int channels) : _values(std::move(values)), _channels(channels) {}

  // Raw 32-bit floats, as sox and FluidSynth read and write them.
  static Samples FromBytes(std::string_view bytes, int channels = 1);
  std::string Bytes() const;
  std::string Wav() const;

  float Seconds() const { return static_cast<float>(Frames()) / kRate; }
  float Peak() const;
  bool HasFlatPeaks() const;  // runs at full scale: it was recorded too loud

  // In decibels below full scale, of the parts that are not pauses, with the deep bass counting less, as for the ear.
  float Loudness() const;

  void Scale(float factor);
  void Cut(float seconds);
  void Attack(float seconds);
  void Release(float seconds);
  void Decay(float seconds);  // dies away by 60 dB in this time
  void TrimStart();
  void TrimEnd();
  void Add(const Samples& other, float at, float factor = 1);

  // Makes it exactly so long, with all that comes later laid over the start, so that it loops without a seam.
  void Fold(float seconds);

  // These two are for one channel. `cents` is asked at a time in the original, and changes pitch and speed together.
  void Bend(const std::function<float(float)>& cents);
  void Sweep(const std::vector<float>& hertz, float resonance);  // a band-pass filter that moves through the pitches

 private:
  size_t Frames() const { return _values.size() / _channels; }
  size_t ValuesIn(float seconds) const;
  void Shape(const std::function<float(float)>& factorAtTime);

  std::vector<float> _values;  // channels interleaved
  size_t _channels = 1;
};

}  // namespace bake::sounds
