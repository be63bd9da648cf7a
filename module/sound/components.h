/*
 * Declares the one call that registers the sound module's components.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::Sound {

void AddSoundComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::Sound
