#pragma once

#include <string>
#include <vector>

#include "game/common/game.h"

// The burn chapter's lines are heard one at a time: an instruction waits for the one before it, and a child's cry that
// would be heard over a line waits a little or is left out.
namespace Game::Wardling::Scripts::_07_Burn::Voices {

// Goes on once `line` has been heard out. The wait belongs to `owner` and ends with it.
void AfterLine(Component& owner, std::string line, Action then);

// Plays a cry once none of the lines `heard` is playing, waiting up to `patience` seconds for that. A cry that would
// come later than that is left out, since it would no longer fit what is on the screen.
void Cry(Component& owner, std::string key, const std::vector<std::string>& heard, float patience = 0);

}  // namespace Game::Wardling::Scripts::_07_Burn::Voices
