#include "game/chapters/scrape/scrape_stage_1_dust.h"

#include <array>

#include "module/sound/sound.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_04_Scrape {
namespace {

constexpr float kDyingSeconds = 0.3f;
constexpr float kDryAlpha = 0.3f;  // a fainter drop is gone
constexpr std::array kFallEases{Ease::Linear, Ease::OutQuad, Ease::InSine};

}  // namespace

void Scrape_Stage_1_Dust::Describe(Fields& fields) {
  fields("type", _type);
  fields("maxHp", MAX_HP);
}

void Scrape_Stage_1_Dust::OnCreate() {
  collider = Get<Collider>();
  _sprite = GetInChildren<SpriteRenderer>();
  _spine = GetInChildren<Skeleton>();
  hp = MAX_HP;
}

void Scrape_Stage_1_Dust::OnCollision() {
  if (_die) return;
  switch (_type) {
    case Type::Grain: return WearGrain();
    case Type::Drop: return WearDrop();
    case Type::Germ: return WearGerm();
  }
}

void Scrape_Stage_1_Dust::WearGrain() {
  if (--hp > 0) return;
  _die = true;
  const float distance = Random::Range(0.1f, 0.2f);
  const Ease ease = kFallEases[Random::Range(0, static_cast<int>(kFallEases.size()))];
  const Tween fall = Tween::MoveY(this, -distance, kDyingSeconds).Relative().Ease(ease);
  if (_spine) Tween::Fade(_spine, 0, kDyingSeconds).From(1).Linear();
  if (_sprite) Tween::Fade(_sprite, 0, kDyingSeconds).Ease(ease);
  fall.OnComplete(Then(&Scrape_Stage_1_Dust::Vanish));
}

void Scrape_Stage_1_Dust::WearDrop() {
  const float alpha = hp-- / MAX_HP;
  _sprite->SetColor({1, 1, 1, alpha});
  if (alpha >= kDryAlpha) return;
  _die = true;
  Vanish();
}

void Scrape_Stage_1_Dust::Vanish() {
  OnDie(this);
  SetActive(false);
}

void Scrape_Stage_1_Dust::WearGerm() {
  if (!Sound::IsPlaying("virus_die")) Sound::Play("virus_die");
  _time += Time::Delta();
  Flinch();
  if (_time < MAX_HP) return;

  _die = true;
  OnDie(this);
  // The burst must not shrink and vanish with the germ.
  const Ref<Object> particle = _spine->Child(0);
  particle->SetParent(_spine->Parent());
  Tween::Scale(this, 0, kDyingSeconds).Ease(Ease::InBack).OnComplete(Then(&Scrape_Stage_1_Dust::Burst, particle));
}

void Scrape_Stage_1_Dust::Flinch() {
  if (_spine->AnimationName() == "hate") return;
  _spine->Play("hate").OnComplete(Then([this] {
    if (!_die) _spine->Loop("idle");
  }));
}

void Scrape_Stage_1_Dust::Burst(const Ref<Object>& particle) {
  Sound::Play("virus_pop");
  particle->SetActive(true);
  SetActive(false);
}

}  // namespace Game::Wardling::Scripts::_04_Scrape
