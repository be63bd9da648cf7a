/*
 * Registers AudioSource, the one component type that is added here.
 */
#include "platform/audio/components.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/component_types.h"

namespace platform {

void AddAudioComponents(ComponentTypes& types) { types.Add<AudioSource>(); }

}  // namespace platform
