#pragma once

#include "game/common/chapter_scene.h"

namespace Game::Wardling::Scripts::_08_Shock {

// The electric-shock chapter: bringing a child back with compressions, breaths and a defibrillator, making a wet room
// safe, and a game about keeping away from sockets.
class ShockScene : public ChapterScene {
 public:
  ShockScene()
      : ChapterScene(
            {EContentsType::Shock, "jackjack", {"shock_cpr", "shock_clean", "shock_ending", "shock_prevent"}}) {}
};

}  // namespace Game::Wardling::Scripts::_08_Shock
