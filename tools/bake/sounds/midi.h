// The little of MIDI files that the bake needs: writing a short phrase, and measuring a tune.
#pragma once

#include <string>
#include <string_view>

#include "platform/assets/data.h"

namespace bake::sounds {

struct Phrase {
  std::string midi;
  bool needsEffectsFont = false;  // it is played from the GS sound font, not the General MIDI one
};

// From a sound's `play`, `notes`, `step` and `hold`.
Phrase WritePhrase(const platform::Data& sound);

// Up to the end of the last bar in which a note begins. Throws when the file is malformed or has no notes.
float TuneSeconds(std::string_view midi);

}  // namespace bake::sounds
