#pragma once

#include "game/common/chapter_scene.h"

namespace Game::Wardling::Scripts::_05_Dog {

// The chapter of the dog bite: the dog is lured away and muzzled, the bite is washed and treated, and the child learns
// how to meet a dog.
class DogScene : public ChapterScene {
 public:
  DogScene()
      : ChapterScene({EContentsType::Dog,
                      "jackjack",
                      {"dogbite_separate", "dogbite_wash", "dogbite_treat", "dogbite_ending", "dogbite_prevent"}}) {}
};

}  // namespace Game::Wardling::Scripts::_05_Dog
