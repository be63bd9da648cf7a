// Renders a sound that a SoundBook has spelt out, and brings clips to the loudness of their kind.
#pragma once

#include "platform/assets/data.h"
#include "tools/bake/sounds/studio.h"

namespace bake::sounds {

enum class ClipKind { Speech, Effect, Loop, Music };

struct Mixdown {
  Samples samples;  // peaking at 1
  float gain = 0;   // decibels above the other layers, or above the clips of its kind
  float cycle = 0;  // seconds after which it repeats as a loop; 0 when it does not say
};

Mixdown Render(const platform::Data& sound, const Studio& studio);

// Ready to be encoded. Throws when it is silent, clips, or is an effect that the music would drown.
Samples Master(Mixdown mixdown, ClipKind kind);

int Kilobits(ClipKind kind);

}  // namespace bake::sounds
