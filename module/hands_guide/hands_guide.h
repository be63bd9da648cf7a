#pragma once

#include "module/module.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/tween/tween.h"

namespace Tarvo::Module::HandsGuide::Scripts {

/// The base of the animated hands that show a child what to do. A guide runs while its object is active.
class HandsGuide : public Component {
 public:
  virtual void StartHandGuide();
  virtual void StopHandGuide();

  void Describe(Fields& fields) override;

  bool playOnWake = true;
  bool loop = true;  // otherwise one pass
  float loopInterval = 3;
  float startDelay = 1;
  EaseCurve animationCurve;
  int tweenId = 0;  // tags the tweens that stopping kills

  // The parts of the hand. Each guide uses those that it needs.
  Ref<Object> handle;
  Sprite basicSpr;
  Sprite holdSpr;
  Ref<TrailRenderer> trailRenderer;
  AudioClip audioClip;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopTween(); }

  virtual void StartTween() = 0;
  virtual void StopTween();

  Ref<SpriteRenderer> Hand() const { return handle->GetInChildren<SpriteRenderer>(); }
  void ShowOpenHand() { Hand()->SetSprite(basicSpr); }
  void ShowPressingHand() { Hand()->SetSprite(holdSpr); }
  void PlaySound();
  void PressWithSound();
  /// The hand opens and comes into view.
  void FadeIn();
  /// Eased by `animationCurve`.
  void FadeAlongCurve(Ref<SpriteRenderer> renderer, float alpha, float seconds) const;
  void ShowTrail() { trailRenderer->SetDuration(_originTrailTime); }
  void HideTrail() { trailRenderer->SetDuration(-1); }
  void ClearTrail() { trailRenderer->Clear(); }

  Task _cPlayAuto;

 private:
  float _originTrailTime = 0;
  Ref<AudioSource> _audioSource;
};

}  // namespace Tarvo::Module::HandsGuide::Scripts
