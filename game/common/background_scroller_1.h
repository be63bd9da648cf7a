#pragma once

#include "game/common/scroller_base.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {

// An endless background whose copies both snap back to where they began after each width, so they must look alike.
class BackgroundScroller_1 : public ScrollerBase {
 public:
  void RunStart();
  void Pause() { SetPause(true); }
  void Resume() { SetPause(false); }
  // Starts again from where the copies began.
  void SetSpeed(float speed);
  // A factor on the speed; 0 stops.
  void SetTimeScale(float scale) override;

 private:
  void OnDestroy() override { KillTweens(); }
  void StartScrolling();
  Tween CreateTween(const Ref<Object>& target, float originX) const;
  void SetPause(bool pause) const;
  void KillTweens() const;

  float _originX1 = 0;
  float _originX2 = 0;
  Tween _tween1;
  Tween _tween2;
  float _timeScale = 1;
};

}  // namespace Game::Wardling::Scripts::Common
