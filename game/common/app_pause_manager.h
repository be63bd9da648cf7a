#pragma once

#include "game/common/game.h"

namespace Game::Wardling::Scripts::Common {

// Keeps the time that the game spends in the background out of a scene's play time.
class AppPauseManager : public Component {
 protected:
  void OnAppPause(bool paused) override;
};

}  // namespace Game::Wardling::Scripts::Common
