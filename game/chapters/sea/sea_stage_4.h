#pragma once

#include <vector>

#include "game/chapters/sea/sea_stage_4_bubble.h"
#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class StickerBar;
}

namespace Game::Wardling::Scripts::_02_Sea {

// Before a swim: the two children copy the warm-up moves in the bubbles that are tapped, and then each gets a swim
// ring, which they wear in the race.
class Sea_Stage_4 : public GameStage {
 public:
  static constexpr int MaxCnt = 15;

 private:
  enum class Step { Bubbles, Tubes };
  enum Effect { kTubePlaced };

  void Init() override;
  void StartStep(Step step);
  Routine RunRoutine();
  void PopBubble(int type);
  void FinishWarmUp();
  void OfferTubes();
  void OnRelease();
  void PutTubeOn(const Ref<Skeleton>& child, int tube);

  Ref<Object> _moveable;
  Ref<StickerBar> _stickerBar;
  Ref<Skeleton> _pinky, _tom;
  std::vector<Ref<BoxCollider>> _charColliders;
  Ref<Object> _bubbleRoot;
  Ref<Sea_Stage_4_Bubble> _bubblePrefab;
  int _clearCnt = 0;
};

}  // namespace Game::Wardling::Scripts::_02_Sea
