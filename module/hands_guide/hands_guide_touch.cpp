/*
 * Plays a tap: the hand appears, presses with a mark under its finger, opens again and fades out
 * with the mark. Starting the guide runs StartTween at once, which builds one tween sequence or,
 * when loop is set, starts a routine that repeats the tap.
 */
#include "module/hands_guide/hands_guide_touch.h"

#include "platform/scene/fields.h"

namespace Tarvo::Module::HandsGuide::Scripts {

void HandsGuideTouch::StartHandGuide() {
  HandsGuide::StartHandGuide();
  StartTween();
}

void HandsGuideTouch::StopHandGuide() {
  HandsGuide::StopHandGuide();
  StopTween();
}

void HandsGuideTouch::Describe(Fields& fields) {
  HandsGuide::Describe(fields);
  fields("afterDelay", afterDelay);
  fields("spriteChangeDelay", spriteChangeDelay);
  fields("fadeInDuration", fadeInDuration);
  fields("pointEffectSRr", pointEffectSRr);
}

void HandsGuideTouch::StartTween() {
  // An earlier run may have left the mark active, and it must not show before the press.
  pointEffectSRr->SetActive(false);
  if (loop) {
    _cPlayAuto = StartRoutine(CPlayAuto());
    return;
  }
  const Sequence pass = Tween::Sequence(this);
  pass.Wait(startDelay).Call(Then(&HandsGuideTouch::Appear));
  pass.Wait(spriteChangeDelay).Call(Then(&HandsGuideTouch::Press));
  // With the default delay of 0.3 the hand opens 0.15 seconds after the press.
  pass.Wait(spriteChangeDelay / 2).Call(Then(&HandsGuideTouch::ShowOpenHand));
  pass.Wait(afterDelay).Call(Then(&HandsGuideTouch::FadeOut));
}

Routine HandsGuideTouch::CPlayAuto() {
  co_await Wait::Seconds(startDelay);
  while (true) {
    Appear();
    co_await Wait::Seconds(spriteChangeDelay);
    PlaySound();
    Press();
    co_await Wait::Seconds(spriteChangeDelay / 2);
    ShowOpenHand();
    co_await Wait::Seconds(afterDelay);
    FadeOut();
    // Waits out the fade before the pause, so the next Appear doesn't cut it short.
    co_await Wait::Seconds(fadeInDuration + loopInterval);
  }
}

void HandsGuideTouch::Appear() {
  FadeAlongCurve(Hand(), 1, 0);
  ShowOpenHand();
}

void HandsGuideTouch::Press() {
  ShowPressingHand();
  // The last FadeOut left the mark at alpha 0, so activating it alone would show nothing.
  FadeAlongCurve(pointEffectSRr, 1, 0);
  pointEffectSRr->SetActive(true);
}

void HandsGuideTouch::FadeOut() {
  FadeAlongCurve(Hand(), 0, fadeInDuration);
  FadeAlongCurve(pointEffectSRr, 0, fadeInDuration);
}

}  // namespace Tarvo::Module::HandsGuide::Scripts
