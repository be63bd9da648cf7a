/*
 * Moves each of two copies from its starting x to one width further left in an endless tween.
 * RunStart notes the starting places before any tween moves the copies, and every later restart
 * goes back to them.
 */
#include "game/common/background_scroller_1.h"

namespace Game::Wardling::Scripts::Common {

void BackgroundScroller_1::RunStart() {
  MeasureWidth();
  _originX1 = sprite1->Position().x;
  _originX2 = sprite2->Position().x;
  StartScrolling();
}

void BackgroundScroller_1::StartScrolling() {
  KillTweens();
  if (!CanScroll()) return;
  _tween1 = CreateTween(sprite1, _originX1);
  _tween2 = CreateTween(sprite2, _originX2);
}

Tween BackgroundScroller_1::CreateTween(const Ref<Object>& target, float originX) const {
  // A restart can catch the copy in mid-pass, and the tween runs from where the copy stands. A
  // width of 10 at speed 2 gives loops of 5 s.
  target->SetX(originX);
  return Tween::MoveX(target, originX - spriteWidth, spriteWidth / scrollSpeed)
      .Linear()
      .Loops(Tween::kEndless)
      .SetTimeScale(_timeScale);
}

void BackgroundScroller_1::SetPause(bool pause) const {
  for (const Tween& tween : {_tween1, _tween2}) pause ? tween.Pause() : tween.Resume();
}

void BackgroundScroller_1::KillTweens() const {
  _tween1.Kill();
  _tween2.Kill();
}

void BackgroundScroller_1::SetSpeed(float speed) {
  scrollSpeed = speed;
  StartScrolling();
}

void BackgroundScroller_1::SetTimeScale(float scale) {
  _timeScale = scale;
  _tween1.SetTimeScale(scale);
  _tween2.SetTimeScale(scale);
}

}  // namespace Game::Wardling::Scripts::Common
