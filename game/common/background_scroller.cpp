/*
 * Slides two copies of a sprite left by one width per pass, then puts the left copy behind the
 * right one and starts the next pass. Each tween update takes the distance moved off what is left
 * of the pass, so a restart at another speed covers only the rest.
 */
#include "game/common/background_scroller.h"

#include <algorithm>

namespace Game::Wardling::Scripts::Common {

void BackgroundScroller::RunStart() {
  MeasureWidth();
  _remaining = spriteWidth;
  StartScrolling();
}

// A change of speed only finishes the pass: a whole width from there would pull both copies out of the view.
void BackgroundScroller::StartScrolling() {
  scrollSequence.Kill();
  if (!CanScroll()) {
    updatePosx = 0;
    return;
  }
  _previousX = sprite1->Position().x;
  const auto slide = [&](const Ref<Object>& copy) {
    // The time follows from the way left: 6 units at speed 2 take 3 s.
    return Tween::MoveX(copy, copy->Position().x - _remaining, _remaining / scrollSpeed).Linear();
  };
  scrollSequence = Tween::Sequence(this).Append(slide(sprite1)).Join(slide(sprite2));
  // Each pass is a new sequence, so the factor has to be set on it again.
  scrollSequence.SetTimeScale(_tiemScale)
      .OnUpdate(Then(&BackgroundScroller::NoteMove))
      .OnComplete(Then(&BackgroundScroller::StartNextPass));
}

void BackgroundScroller::NoteMove() {
  const float x = sprite1->Position().x;
  updatePosx = _previousX - x;
  _previousX = x;
  _remaining = std::max(0.0f, _remaining - updatePosx);
}

void BackgroundScroller::StartNextPass() {
  ResetPositions();
  _remaining = spriteWidth;
  StartScrolling();
}

void BackgroundScroller::ResetPositions() {
  const bool firstIsLeft = sprite1->Position().x < sprite2->Position().x;
  const Ref<Object>& left = firstIsLeft ? sprite1 : sprite2;
  const Ref<Object>& right = firstIsLeft ? sprite2 : sprite1;
  // With a width of 10 and copies at -10 and 0, the left one goes to 10.
  left->SetPosition(right->Position() + Vec3(spriteWidth, 0));
}

void BackgroundScroller::TogglePause() {
  if (scrollSequence.IsPlaying()) {
    Pause();
  } else {
    Resume();
  }
}

void BackgroundScroller::SetSpeed(float speed) {
  scrollSpeed = speed;
  StartScrolling();
}

void BackgroundScroller::SetTimeScale(float scale) {
  _tiemScale = scale;
  scrollSequence.SetTimeScale(scale);
}

}  // namespace Game::Wardling::Scripts::Common
