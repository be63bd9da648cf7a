#pragma once

#include "game/common/chapter_scene.h"

namespace Game::Wardling::Scripts::_10_Quake {

// The earthquake chapter: at home, down through the building, and through the streets to the park.
class QuakeScene : public ChapterScene {
 public:
  QuakeScene()
      : ChapterScene({EContentsType::Quake, "jackjack", {"quake_care", "quake_prep", "quake_smash", "quake_ending"}}) {}
};

}  // namespace Game::Wardling::Scripts::_10_Quake
