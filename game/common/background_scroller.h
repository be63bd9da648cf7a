#pragma once

#include "game/common/scroller_base.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {

// An endless background: after each width, the copy that has left hops to the right of the other.
class BackgroundScroller : public ScrollerBase {
 public:
  void RunStart();
  void Pause() { scrollSequence.Pause(); }
  void Resume() { scrollSequence.Resume(); }
  void TogglePause();
  // Goes on from where the copies are.
  void SetSpeed(float speed);
  // A factor on the speed; 0 stops.
  void SetTimeScale(float scale) override;

  Sequence scrollSequence;
  // How far the background moved left in the last update.
  float updatePosx = 0;

 private:
  void OnDestroy() override { scrollSequence.Kill(); }
  void StartScrolling();
  void NoteMove();
  void StartNextPass();
  void ResetPositions();

  float _tiemScale = 1;
  float _previousX = 0;
  // What is left of the present pass, in world units.
  float _remaining = 0;
};

}  // namespace Game::Wardling::Scripts::Common
