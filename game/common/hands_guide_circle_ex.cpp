/*
 * Runs the hand through one arc, or, when `loop` is set, through an endless sequence that a
 * routine builds after `startDelay`. Both start from the open hand at the pivot.
 */
#include "game/common/hands_guide_circle_ex.h"

#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::Common {

void HandsGuideCircle_Ex::Describe(Fields& fields) {
  RoundGuide::Describe(fields);
  fields("moveStartDelay", moveStartDelay);
  fields("spriteChangeDelay", spriteChangeDelay);
}

void HandsGuideCircle_Ex::StartTween() {
  Reset();
  if (loop) {
    _cPlayAuto = StartRoutine(CPlayAuto());
  } else {
    OneArc();
  }
}

Routine HandsGuideCircle_Ex::CPlayAuto() {
  using Self = HandsGuideCircle_Ex;
  co_await Wait::Seconds(startDelay);
  const Sequence cycle = Following().Call(Then(&Self::FadeIn)).Call(Then(&Self::ClearTrail));
  // Counted from the fade-in, the defaults put the press at 0.7 seconds and the start of the arc
  // at 1.0.
  cycle.Wait(spriteChangeDelay).Call(Then(&Self::PressWithSound));
  cycle.Wait(moveStartDelay).Append(Arc()).Call(Then(&Self::FadeOut));
  // FadeOut only starts a tween of its own, so its 0.3 seconds run within `loopInterval` and not
  // before it.
  cycle.Wait(loopInterval).Loops(Tween::kEndless).Id(tweenId);
}

void HandsGuideCircle_Ex::Reset() {
  FollowPivot();
  ShowOpenHand();
}

void HandsGuideCircle_Ex::FadeOut() {
  constexpr float kSeconds = 0.3f;
  Tween::Fade(Hand(), 0, kSeconds);
}

}  // namespace Game::Wardling::Scripts::Common
