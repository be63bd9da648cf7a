#include "game/chapters/dog/dog_stage_2_bubble.h"

#include <array>

#include "game/common/ui_setter.h"
#include "module/sound/sound.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_05_Dog {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kDryAlpha = 0.3f;  // a fainter drop is gone
constexpr std::array kEases{Ease::Linear, Ease::OutQuad, Ease::InSine};

}  // namespace

void Dog_Stage_2_Bubble::Describe(Fields& fields) {
  fields("type", _type);
  fields("maxHp", MAX_HP);
}

void Dog_Stage_2_Bubble::OnCreate() {
  collider = Get<Collider>();
  _sprite = GetInChildren<SpriteRenderer>(Search::All);
  _spine = GetInChildren<Skeleton>(Search::All);
  _spine->SetAlpha(0);
  hp = MAX_HP;
}

void Dog_Stage_2_Bubble::OnCollision() {
  if (_die) return;
  switch (_type) {
    case Type::Appear: return Appear();
    case Type::Drop: return WearDrop();
    case Type::Germ: return WearGerm();
  }
}

void Dog_Stage_2_Bubble::Appear() {
  if (--hp > 0) return;
  _die = true;
  const Ease ease = kEases[Random::Range(0, static_cast<int>(kEases.size()))];
  Tween fade = UISetter::DoFadeSpine(_spine, 0, 1, kFadeSeconds);
  if (_sprite) fade = Tween::Fade(_sprite, 1, kFadeSeconds).Ease(ease);
  fade.OnComplete(Then([this] { OnDie(this); }));
}

void Dog_Stage_2_Bubble::WearDrop() {
  const float alpha = hp-- / MAX_HP;
  _sprite->SetColor({1, 1, 1, alpha});
  if (alpha >= kDryAlpha) return;
  _die = true;
  OnDie(this);
  SetActive(false);
}

void Dog_Stage_2_Bubble::WearGerm() {
  if (!Sound::IsPlaying("virus_die")) Sound::Play("virus_die");
  _time += Time::Delta();
  Flinch();
  if (_time < MAX_HP) return;

  _die = true;
  OnDie(this);
  // The burst must not shrink and vanish with the germ.
  const Ref<Object> particle = _spine->Child(0);
  particle->SetParent(_spine->Parent());
  Tween::Scale(this, 0, kFadeSeconds).Ease(Ease::InBack).OnComplete(Then(&Dog_Stage_2_Bubble::Burst, particle));
}

void Dog_Stage_2_Bubble::Flinch() {
  if (_spine->AnimationName() == "hate") return;
  _spine->Play("hate").OnComplete(Then([this] {
    if (!_die) _spine->Loop("idle");
  }));
}

void Dog_Stage_2_Bubble::Burst(const Ref<Object>& particle) {
  Sound::Play("virus_pop");
  particle->SetActive(true);
  SetActive(false);
}

}  // namespace Game::Wardling::Scripts::_05_Dog
