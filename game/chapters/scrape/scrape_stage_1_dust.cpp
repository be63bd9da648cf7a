/*
 * Wears down whatever a tool rubs and reports each death once to the stage. OnCollision sends a
 * contact to the grain, drop or germ rule. Once _die is set, further contacts are ignored, even
 * while the ending animation still plays.
 */
#include "game/chapters/scrape/scrape_stage_1_dust.h"

#include <array>

#include "game/common/util.h"
#include "module/sound/sound.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_04_Scrape {
namespace {

constexpr float kDryAlpha = 0.3f;  // a fainter drop is gone
constexpr std::array kEases{Ease::Linear, Ease::OutQuad, Ease::InSine};

}  // namespace

void Rubbed::OnCreate() {
  collider = Get<Collider>();
  _sprite = GetInChildren<SpriteRenderer>();
  _spine = GetInChildren<Skeleton>();
  hp = MAX_HP;
}

void Rubbed::OnCollision() {
  if (_die) return;
  switch (GetKind()) {
    case Kind::Own: return WearOwn();
    case Kind::Drop: return WearDrop();
    case Kind::Germ: return WearGerm();
  }
}

// With MAX_HP at 30, the 30th contact returns true.
bool Rubbed::WearsOut() {
  if (--hp > 0) return false;
  _die = true;
  return true;
}

Ease Rubbed::AnyEase() { return Util::OneOf(kEases); }

void Rubbed::WearDrop() {
  // Uses hp before lowering it: with MAX_HP at 30, the 22nd contact gives 9 / 30 = 0.3 and the
  // drop stays, and the 23rd gives 8 / 30 and ends it.
  const float alpha = hp-- / MAX_HP;
  _sprite->SetColor({1, 1, 1, alpha});
  if (alpha >= kDryAlpha) return;
  _die = true;
  Vanish();
}

void Rubbed::Vanish() {
  ReportDie();
  SetActive(false);
}

void Rubbed::WearGerm() {
  if (!Sound::IsPlaying("virus_die")) Sound::Play("virus_die");
  _time += Time::Delta();
  Flinch();
  if (_time < MAX_HP) return;

  _die = true;
  // Reported before the germ shrinks, so the stage may move on while it is still visible.
  ReportDie();
  // The burst must not shrink and vanish with the germ.
  const Ref<Object> particle = _spine->Child(0);
  particle->SetParent(_spine->Parent());
  Tween::Scale(this, 0, kWearSeconds).Ease(Ease::InBack).OnComplete(Then(&Rubbed::Burst, particle));
}

void Rubbed::Flinch() {
  if (_spine->AnimationName() == "hate") return;
  _spine->Play("hate").OnComplete(Then([this] {
    if (!_die) _spine->Loop("idle");
  }));
}

void Rubbed::Burst(const Ref<Object>& particle) {
  Sound::Play("virus_pop");
  particle->SetActive(true);
  SetActive(false);
}

void Scrape_Stage_1_Dust::Describe(Fields& fields) {
  fields("type", _type);
  fields("maxHp", MAX_HP);
}

void Scrape_Stage_1_Dust::WearOwn() {
  if (!WearsOut()) return;
  const float distance = Random::Range(0.1f, 0.2f);
  const Ease ease = AnyEase();
  const Tween fall = Tween::MoveY(this, -distance, kWearSeconds).Relative().Ease(ease);
  if (GetSpine()) Tween::Fade(GetSpine(), 0, kWearSeconds).From(1).Linear();
  if (GetSprite()) Tween::Fade(GetSprite(), 0, kWearSeconds).Ease(ease);
  // The report waits for the fall to end, so a grain is counted 0.3 seconds after its last
  // contact.
  fall.OnComplete(Then(&Scrape_Stage_1_Dust::Vanish));
}

}  // namespace Game::Wardling::Scripts::_04_Scrape
