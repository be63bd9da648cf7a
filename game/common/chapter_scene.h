#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "game/common/game_data.h"
#include "game/common/game_scene.h"

namespace Game::Wardling::Scripts::Common {

// What all ten chapters do alike. A chapter's scene class only gives it its values:
//
//   class SeaScene : public ChapterScene {
//    public:
//     SeaScene() : ChapterScene({EContentsType::Sea, "pinky", {"drown_jelly_catch", "drown_cpr", ...}}) {}
//   };
class ChapterScene : public GameScene {
 public:
  void OnBackButton() override;

 protected:
  struct Chapter {
    EContentsType type;
    std::string_view defaultChild;             // plays when the chosen child is not one of the chapter's two
    std::vector<std::string_view> stageWords;  // for analytics, from the stage after the opening on
  };

  explicit ChapterScene(Chapter chapter) : _chapter(std::move(chapter)) {}

  void OnCreate() override;

 private:
  void OnStageStarted(int stage) override;
  void OnLastStageCleared() override;

  Chapter _chapter;
};

}  // namespace Game::Wardling::Scripts::Common
