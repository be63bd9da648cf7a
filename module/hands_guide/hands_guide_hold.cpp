/*
 * Plays a long press: the hand appears, presses, and three marks come up one by one. A single pass
 * is a tween sequence that ends with the marks showing, while the looping routine also fades
 * everything out and starts again.
 */
#include "module/hands_guide/hands_guide_hold.h"

#include "platform/scene/fields.h"

namespace Tarvo::Module::HandsGuide::Scripts {

namespace {

constexpr int kMarkCount = 3;
constexpr float kMarkAlpha = 0.7f;

}  // namespace

void HandsGuideHold::Describe(Fields& fields) {
  HandsGuide::Describe(fields);
  fields("pointSpriteChangeInterval", pointSpriteChangeInterval);
  fields("afterDelay", afterDelay);
  fields("fadeInDuration", fadeInDuration);
  fields("pointEffectSRrs", pointEffectSRrs);
}

void HandsGuideHold::StartTween() {
  if (loop) {
    _cPlayAuto = StartRoutine(CPlayAuto());
    return;
  }
  const Sequence pass = Tween::Sequence(this);
  pass.Wait(startDelay).Call(Then(&HandsGuideHold::Appear)).Call(Then(&HandsGuideHold::Press));
  for (int mark = 0; mark < kMarkCount; ++mark) {
    // ShowMark reads with at(), so pointEffectSRrs needs at least three entries; fewer would
    // throw.
    pass.Wait(pointSpriteChangeInterval).Call(Then(&HandsGuideHold::ShowMark, mark));
  }
}

Routine HandsGuideHold::CPlayAuto() {
  while (true) {
    Appear();
    co_await Wait::Seconds(startDelay);
    Press();
    for (int mark = 0; mark < kMarkCount; ++mark) {
      // With the default times the marks come 0.1, 0.2 and 0.3 seconds after the press, and the
      // fade starts at 0.6.
      co_await Wait::Seconds(pointSpriteChangeInterval);
      ShowMark(mark);
    }
    co_await Wait::Seconds(afterDelay);
    FadeOut();
    co_await Wait::Seconds(fadeInDuration + loopInterval);
  }
}

void HandsGuideHold::Appear() {
  FadeAlongCurve(Hand(), 1, 0);
  ShowOpenHand();
  HideMarks();
}

void HandsGuideHold::Press() {
  PressWithSound();
  // FadeOut left the marks at alpha 0, so they get their alpha back before ShowMark activates
  // them.
  for (const auto& mark : pointEffectSRrs) Tween::Fade(mark, kMarkAlpha, 0);
}

void HandsGuideHold::HideMarks() {
  for (const auto& mark : pointEffectSRrs) mark->SetActive(false);
}

void HandsGuideHold::FadeOut() {
  FadeAlongCurve(Hand(), 0, fadeInDuration);
  for (const auto& mark : pointEffectSRrs) FadeAlongCurve(mark, 0, fadeInDuration);
}

}  // namespace Tarvo::Module::HandsGuide::Scripts
