#pragma once

#include "game/common/game.h"

namespace Game::Wardling::Scripts::Common {

// Marks the object of a game scene. A built game has its language pack already, so there is nothing for it to do.
class LoadBundleEditorOnly : public Component {};

}  // namespace Game::Wardling::Scripts::Common
