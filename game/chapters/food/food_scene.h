#pragma once

#include "game/common/chapter_scene.h"

namespace Game::Wardling::Scripts::_06_Food {

// The chapter of the tummy ache after spoiled food.
class FoodScene : public ChapterScene {
 public:
  FoodScene()
      : ChapterScene(
            {EContentsType::Food,
             "tom",
             {"foodpois_care", "foodpois_bacteria", "foodpois_stool", "foodpois_ending", "foodpois_prevent"}}) {}
};

}  // namespace Game::Wardling::Scripts::_06_Food
