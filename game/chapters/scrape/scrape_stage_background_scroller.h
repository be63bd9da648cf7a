#pragma once

#include <vector>

#include "game/common/game.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_04_Scrape {

// A ride's track: segments 15.6 wide, laid side by side, that pass once from the first to the last.
class Scrape_Stage_BackgroundScroller : public Component {
 public:
  static constexpr float kSegmentWidth = 15.6f;

  void RunStart();
  void StartScrolling();
  // A factor on the speed; 0 stands still.
  void SetTimeScale(float timeScale);
  void Pause();
  void Resume();

  void Describe(Fields& fields) override;

  float scrollSpeed = 0.2f;  // at time scale 1, units a second
  std::vector<Ref<Object>> tracks;
  Tween scrollSequence;

 private:
  float _tiemScale = 1;
};

}  // namespace Game::Wardling::Scripts::_04_Scrape
