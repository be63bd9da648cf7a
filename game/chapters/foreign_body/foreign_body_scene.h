#pragma once

#include "game/common/chapter_scene.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

// The chapter about small things that get where they should not: into the throat, the eyes and the nose.
class ForeignBodyScene : public ChapterScene {
 public:
  ForeignBodyScene()
      : ChapterScene({EContentsType::ForeignBody,
                      "pinky",
                      {"fbody_heimlich", "fbody_remove", "fbody_ending", "fbody_prevent"}}) {}
};

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
