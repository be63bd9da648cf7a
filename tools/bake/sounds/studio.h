// The outside programs that make sound: sox, FluidSynth, abc2midi, Festival with hts_engine, flite and opusenc.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/data.h"
#include "tools/bake/sounds/samples.h"

namespace bake::sounds {

inline float NumberOr(const platform::Data& value, float fallback) { return value ? value.AsFloat() : fallback; }

class Studio {
 public:
  // It works in a scratch folder inside `folder`, which it removes again.
  explicit Studio(const std::filesystem::path& folder);
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;
  ~Studio();

  Samples Synthesise(std::string_view synth) const;  // the arguments of sox's synth
  Samples Filter(Samples samples, std::string_view soxEffects) const;
  Samples PlayPhrase(const platform::Data& sound) const;
  Samples Speak(const std::string& words, const platform::Data& voice) const;
  Samples ReadRecording(const std::filesystem::path& file) const;
  Samples PlayTune(const std::filesystem::path& abcFile) const;  // in stereo, as a seamless loop

  void Encode(const Samples& samples, int kilobits, const std::filesystem::path& opusFile) const;

 private:
  std::string Scratch(std::string_view name) const { return _scratch / name; }
  Samples Sox(std::vector<std::string> input, std::string_view effects) const;
  Samples PlayMidi(const std::string& file, const std::string& soundFont, bool reverb) const;
  void SpeakWithHts(const std::string& words, const platform::Data& voice, const std::string& wavFile) const;

  std::filesystem::path _scratch;
};

}  // namespace bake::sounds
