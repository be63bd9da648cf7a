// The step that makes the clips (lines, effects, tunes) and the sound tables. The formats are in docs/sound.md.
#pragma once

#include "tools/bake/bake.h"

namespace bake {

void BakeSounds(Bake& bake);

}  // namespace bake
