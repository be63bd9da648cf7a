/*
 * Gives the animated hands their shared sound, trail and fading, and ties their run to the object.
 * OnCreate prepares the tween id, the audio source and the trail; enabling then calls the derived
 * guide's StartTween if playOnWake is set, and disabling calls StopTween.
 */
#include "module/hands_guide/hands_guide.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/fields.h"

namespace Tarvo::Module::HandsGuide::Scripts {

void HandsGuide::StartHandGuide() { Log::Info("StartHandGuide"); }

void HandsGuide::StopHandGuide() { Log::Info("StopHandGuide"); }

void HandsGuide::Describe(Fields& fields) {
  fields("playOnWake", playOnWake);
  fields("loop", loop);
  fields("loopInterval", loopInterval);
  fields("startDelay", startDelay);
  fields("animationCurve", animationCurve);
  fields("handle", handle);
  fields("basicSpr", basicSpr);
  fields("holdSpr", holdSpr);
  fields("trailRenderer", trailRenderer);
  fields("audioClip", audioClip);
}

void HandsGuide::OnCreate() {
  tweenId = Tween::NewId();
  _audioSource = GetOrAdd<AudioSource>();
  _audioSource->clip = audioClip;
  if (!trailRenderer) return;
  _originTrailTime = trailRenderer->Duration();
  // The width follows the hand's scale: 0.2 at a scale of -1.5 becomes 0.3. The absolute value
  // keeps it positive for a mirrored hand.
  trailRenderer->SetStartWidth(trailRenderer->StartWidth() * std::abs(Scale().x));
}

void HandsGuide::OnEnable() {
  if (playOnWake) StartTween();
}

void HandsGuide::StopTween() {
  // Both calls are needed: the id reaches the tweens tagged with it, the task a routine that is
  // still waiting to start them.
  Tween::KillId(tweenId);
  _cPlayAuto.Cancel();
}

void HandsGuide::PlaySound() { _audioSource->Play(); }

void HandsGuide::PressWithSound() {
  PlaySound();
  ShowPressingHand();
}

void HandsGuide::FadeIn() {
  constexpr float kSeconds = 1;
  Tween::Fade(Hand(), 1, kSeconds);
  ShowOpenHand();
}

void HandsGuide::FadeAlongCurve(Ref<SpriteRenderer> renderer, float alpha, float seconds) const {
  Tween::Fade(std::move(renderer), alpha, seconds).Ease(animationCurve);
}

}  // namespace Tarvo::Module::HandsGuide::Scripts
