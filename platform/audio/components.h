// The sound components that scene files may name.
#pragma once

namespace platform {

class ComponentTypes;

void AddAudioComponents(ComponentTypes& types);

}  // namespace platform
