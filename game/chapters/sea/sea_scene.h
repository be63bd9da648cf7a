#pragma once

#include "game/common/chapter_scene.h"

namespace Game::Wardling::Scripts::_02_Sea {

// The chapter of the sea: jellyfish, a rescue from the water, and swimming safely.
class SeaScene : public ChapterScene {
 public:
  SeaScene()
      : ChapterScene({EContentsType::Sea,
                      "pinky",
                      {"drown_jelly_catch", "drown_cpr", "drown_ending", "drown_prevent1", "drown_prevent2"}}) {}
};

}  // namespace Game::Wardling::Scripts::_02_Sea
