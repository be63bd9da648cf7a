#pragma once

#include "game/common/chapter_scene.h"

namespace Game::Wardling::Scripts::_09_Fire {

// The fire chapter, opened from the event map: put out the fire and get out, run from the smoke, and beat the fire
// monster with Ruwa. It closes with its ending.
class FireScene : public ChapterScene {
 public:
  FireScene() : ChapterScene({EContentsType::Fire, "bell", {"fire_care", "fire_evac", "fire_duel", "fire_ending"}}) {}
};

}  // namespace Game::Wardling::Scripts::_09_Fire
