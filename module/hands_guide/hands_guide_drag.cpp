/*
 * Drags the hand to the end spot, once or in an endless loop that begins after startDelay. OneDrag
 * builds a pass as one sequence: fade in, wait, press, wait, move, fade out.
 */
#include "module/hands_guide/hands_guide_drag.h"

#include "platform/scene/fields.h"

namespace Tarvo::Module::HandsGuide::Scripts {

void HandsGuideDrag::Describe(Fields& fields) {
  LineGuide::Describe(fields);
  fields("fadeOutDuration", fadeOutDuration);
}

void HandsGuideDrag::StartTween() {
  Reset();
  if (loop) {
    _cPlayAuto = StartRoutine(CPlayAuto());
  } else {
    OneDrag();
  }
}

Routine HandsGuideDrag::CPlayAuto() {
  co_await Wait::Seconds(startDelay);
  // Tagged with `tweenId` so that StopTween, called on disabling, can end a sequence that does not
  // end by itself.
  OneDrag().Wait(loopInterval).Loops(Tween::kEndless).Id(tweenId).Ease(animationCurve);
}

Sequence HandsGuideDrag::OneDrag() {
  const Sequence drag = Tween::Sequence(this).Call(Then(&HandsGuideDrag::FadeIn));
  drag.Wait(spriteChangeDelay).Call(Then(&HandsGuideDrag::Press));
  return drag.Wait(moveStartDelay).Append(MoveHandTo(endSpot)).Call(Then(&HandsGuideDrag::FadeOut));
}

void HandsGuideDrag::Press() {
  if (loop) PlaySound();
  ShowPressingHand();
  ShowTrail();
}

void HandsGuideDrag::FadeOut() {
  HideTrail();
  Tween::Fade(Hand(), 0, fadeOutDuration);
}

}  // namespace Tarvo::Module::HandsGuide::Scripts
