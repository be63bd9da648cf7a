/*
 * Plays one jellyfish's round: In raises it, Float lets it wait, and then Sink takes it down, by
 * way of Attack for a boss or Leave for the others. The enabled collider is what makes it
 * catchable, and isResponeReady tells the stage it may rise again. The wait lives in _tweenDelay,
 * so that Hit and Clear can break it off.
 */
#include "game/chapters/sea/sea_stage_1_jellyfish.h"

#include "game/common/ui_setter.h"
#include "module/sound/sound.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace Game::Wardling::Scripts::_02_Sea {
namespace {

constexpr Vec3 kSplashBelow{0, -0.08f};

}  // namespace

void Sea_Stage_1_JellyFish::OnCreate() {
  _spine = Get<Skeleton>();
  if (!collider) collider = Get<BoxCollider>();
}

void Sea_Stage_1_JellyFish::In(bool boss, bool tuto) {
  isResponeReady = false;
  isBoss = boss;
  _skin = boss ? "1" : "0";
  UISetter::SetSkin(_spine, _skin);
  _aniPrefix = boss ? "skin_1/" : "skin_0/";

  Sound::Play("drowning_2_jellyfish_up");
  if (boss) Sound::Play("drowning_2_jellyfish_boss");
  if (tuto) Sound::Play("drowning_2_jellyfish_tuto");

  After(0.1f, [this] { InstantiateAt(particle, Position() + kSplashBelow); });
  // It can't be caught during the first 0.4 seconds of its rise.
  After(0.4f, [this] { collider->SetEnabled(true); });
  _spine->Play(Animation("in")).OnComplete(Then(&Sea_Stage_1_JellyFish::Float, tuto));
}

void Sea_Stage_1_JellyFish::Float(bool tuto) {
  if (isBoss) Sound::Play("drowning_2_jellyfish_zap");
  _spine->Loop(Animation("idle_02"));
  // The tutorial's jellyfish gets no timer and stays up until it is caught.
  if (tuto) return;
  _tweenDelay = isBoss ? After(1, &Sea_Stage_1_JellyFish::Attack) : After(1.5f, &Sea_Stage_1_JellyFish::Leave);
}

void Sea_Stage_1_JellyFish::Attack() {
  // Once it attacks it is too late to catch it.
  collider->SetEnabled(false);
  Sound::Play("drowning_2_jellyfish_attack");
  Sound::Play("drowning_2_jellyfish_electronic");
  if (attackCallback) attackCallback();
  _spine->Loop(Animation("attack"));
  _tweenDelay = After(1.5f, &Sea_Stage_1_JellyFish::Sink);
}

void Sea_Stage_1_JellyFish::Leave() {
  collider->SetEnabled(false);
  Sink();
}

void Sea_Stage_1_JellyFish::Sink() {
  After(0.5f, [this] {
    InstantiateAt(particle, Position() + kSplashBelow);
    Sound::Play("drowning_2_jellyfish_down");
  });
  _spine->Play(Animation("out")).OnComplete(Then([this] {
    // Ready only when fully down, so it is not raised again while still sinking.
    isResponeReady = true;
    isBoss = false;
  }));
}

void Sea_Stage_1_JellyFish::Hit() {
  _spine->ClearTrack();
  // Otherwise a caught jellyfish would still attack or leave when its wait ran out.
  _tweenDelay.Cancel();
  collider->SetEnabled(false);
  isBoss = false;
  isResponeReady = true;
  UISetter::SetAttachment(_spine, "jellyfish_wave", {});
  _spine->Play(Animation("idle_01"));
  for (const std::string_view key :
       {"drowning_2_net_catch", "drowning_2_jellyfish_particle", "drowning_2_jellyfish_die"})
    Sound::Play(key);
}

void Sea_Stage_1_JellyFish::Clear() {
  _tweenDelay.Cancel();
  const std::string name = _spine->AnimationName();
  // One just caught or already sinking is left to finish its animation.
  if (name == Animation("idle_01") || name == Animation("out")) return;
  _spine->ClearTrack();
  _spine->Play(Animation("out"));
}

void Sea_Stage_1_JellyFish::Describe(Fields& fields) {
  fields("particle", particle);
  fields("collider", collider);
}

}  // namespace Game::Wardling::Scripts::_02_Sea
