#pragma once

#include "game/common/chapter_scene.h"

namespace Game::Wardling::Scripts::_03_Teeth {

// The chapter about a tooth knocked out on the slide: first aid for the mouth, saving the tooth in milk, the flight to
// the dentist, and two games about playing safely on the slide.
class TeethScene : public ChapterScene {
 public:
  TeethScene()
      : ChapterScene({EContentsType::Teeth,
                      "bell",
                      {"dental_care", "dental_store", "dental_transfer", "dental_ending", "dental_prevent1",
                       "dental_prevent2"}}) {}
};

}  // namespace Game::Wardling::Scripts::_03_Teeth
