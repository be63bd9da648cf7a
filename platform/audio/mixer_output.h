// The sound card, through SDL2_mixer.
#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace platform {

// Null, with a warning, when there is no sound card.
std::unique_ptr<AudioOutput> OpenMixerOutput();

}  // namespace platform
