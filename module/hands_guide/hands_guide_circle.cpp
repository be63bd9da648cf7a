/*
 * Swings the hand along one arc or, when looping, waits a second and then plays a sequence that
 * clears the trail, sounds, swings and rests. Its tween id lets StopTween end it.
 */
#include "module/hands_guide/hands_guide_circle.h"

namespace Tarvo::Module::HandsGuide::Scripts {

void HandsGuideCircle::StartTween() {
  if (loop) {
    _cPlayAuto = StartRoutine(CPlayAuto());
  } else {
    OneArc();
  }
}

Routine HandsGuideCircle::CPlayAuto() {
  constexpr float kFirstWait = 1;
  co_await Wait::Seconds(kFirstWait);
  const Sequence swing = Following().Call(Then(&HandsGuideCircle::ClearTrail)).Call(Then(&HandsGuideCircle::PlaySound));
  swing.Append(Arc()).Wait(loopInterval).Yoyo().Id(tweenId);
}

}  // namespace Tarvo::Module::HandsGuide::Scripts
