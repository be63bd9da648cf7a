/*
 * Plays a hand that presses once and then drags between the two spots, as a single tween sequence
 * or, when loop is set, as an endless routine.
 */
#include "module/hands_guide/hands_guide_drag_two_side.h"

namespace Tarvo::Module::HandsGuide::Scripts {

void HandsGuideDragTwoSide::StartTween() {
  Reset();
  if (loop) {
    _cPlayAuto = StartRoutine(CPlayAuto());
    return;
  }
  ShowTrail();
  const Sequence pass = Tween::Sequence(this);
  pass.Wait(startDelay).Call(Then(&HandsGuideDragTwoSide::ShowOpenHand));
  pass.Wait(spriteChangeDelay).Call(Then(&HandsGuideDragTwoSide::ShowPressingHand));
  pass.Wait(moveStartDelay).Append(MoveHandTo(endSpot).Yoyo(2));
  pass.Wait(moveDuration).Append(MoveHandTo(startSpot).Yoyo(2));
}

Routine HandsGuideDragTwoSide::CPlayAuto() {
  co_await Wait::Seconds(startDelay);
  ShowOpenHand();
  co_await Wait::Seconds(spriteChangeDelay);
  ShowPressingHand();
  co_await Wait::Seconds(moveStartDelay);
  for (bool towardsEnd = true;; towardsEnd = !towardsEnd) {
    ShowTrail();
    if (towardsEnd) PlaySound();
    // The move runs beside the routine, which waits the same moveDuration, so the trail goes as
    // the hand arrives. No step lifts the hand between legs.
    MoveHandTo(towardsEnd ? endSpot : startSpot);
    co_await Wait::Seconds(moveDuration);
    HideTrail();
    co_await Wait::Seconds(loopInterval);
  }
}

}  // namespace Tarvo::Module::HandsGuide::Scripts
