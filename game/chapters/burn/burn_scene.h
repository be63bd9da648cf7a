#pragma once

#include "game/common/chapter_scene.h"

namespace Game::Wardling::Scripts::_07_Burn {

// The chapter of a scalded arm and a broken leg.
class BurnScene : public ChapterScene {
 public:
  BurnScene()
      : ChapterScene({EContentsType::Burn, "rou", {"burn_treat", "burn_fracture", "burn_ending", "burn_prevent"}}) {}
};

}  // namespace Game::Wardling::Scripts::_07_Burn
