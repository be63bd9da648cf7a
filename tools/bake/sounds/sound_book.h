// The named effects, the speakers and the respelt words, with which a sound as it was written is spelt out in full.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/assets/data.h"

namespace bake::sounds {

using platform::Data;

class SoundBook {
 public:
  using Entries = std::map<std::string, Data, std::less<>>;

  void AddVoices(const Data& document);
  void AddEffect(const Data& entry);

  const Entries& Effects() const { return _effects; }

  // Checks the sound, and returns it as a map that names nothing but an instrument: its source is `synth`, `play`,
  // `mix`, or `say` with a `voice`. So its fingerprint changes exactly when it would sound different.
  Data Resolve(const Data& sound) const { return Resolve(sound, 0); }

  // Whether it has words of its own. Those inside a named effect do not count.
  static bool IsSpoken(const Data& sound);

 private:
  Data Resolve(const Data& sound, int depth) const;
  Data ResolveSource(const Data& source, int depth) const;
  Data ResolveLine(const Data& line) const;
  std::string Respell(std::string_view text) const;

  Entries _effects, _speakers, _respellings;  // the last two by their names in lower case
};

}  // namespace bake::sounds
