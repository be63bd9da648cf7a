// Lets what follows a line wait for it, so that nothing is said over it: a prop is given, or the next line spoken,
// once the line has been heard whole.
#pragma once

#include <string>
#include <vector>

#include "game/common/game.h"

namespace Game::Wardling::Scripts::_03_Teeth {

// Goes on, at the next frame at the soonest, once none of the lines (keys with the child's name in them) is playing.
// Start it on the stage: `StartRoutine(WhenSaid({"narr_safe_50"}, Then(&Self::ArmProp, _mug)))`.
Routine WhenSaid(std::vector<std::string> lines, Action then);

}  // namespace Game::Wardling::Scripts::_03_Teeth
