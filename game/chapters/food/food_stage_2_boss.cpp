/*
 * Drives the king from his landing to his collapse. Ready makes him jump in, and only when the
 * ground has stopped shaking does he become live, which starts the attack timer and lets Hit
 * count. OnFrame counts down, reserves an attack and starts it once he is idle; the blow itself is
 * reported when the animation raises its event. Hit lowers _hp, which the gauge follows at its own
 * speed and which decides when his items fall off.
 */
#include "game/chapters/food/food_stage_2_boss.h"

#include <algorithm>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_06_Food {
namespace {

constexpr std::array kIntervals{4.f, 5.5f};  // before an attack, in turn
constexpr std::array kItemDropsAtHp{12, 9, 6, 3};
constexpr int kBigDamage = 5;
constexpr Vec2 kFullGauge{2.4f, 0.34f};
constexpr float kDrainSpeed = 0.4f;  // whole gauges a second
constexpr int kDefeatEffect = 1;

}  // namespace

void Food_Stage_2_Boss::OnFirstFrame() {
  collider = Get<Collider>();
  _spine = Get<Skeleton>();
  _smog = Find<Skeleton>("Smog");
  _gaugeFill = _gauge->Find<SpriteRenderer>("Fill");
  _gaugeIcon = _gauge->Find("Icon");
  _warning = Find<SpriteRenderer>("../Warning");
  _spine->onEvent.Add(Then(&Food_Stage_2_Boss::HandleEvent));
  SetActive(false);
}

void Food_Stage_2_Boss::Ready(Action callback, Callback<bool> attalckCallback) {
  _attackCallback = std::move(attalckCallback);
  SetActive(true);
  _spine->Play("jump").OnComplete(Then(&Food_Stage_2_Boss::ShakeTheGround, std::move(callback)));
  Tween::LocalJump(this, Get<InOutObject>()->destPos, 2, 1);
}

void Food_Stage_2_Boss::ShakeTheGround(const Action& callback) {
  _spine->Loop("idle");
  const Ref<Object> stage = Parent();
  Tween::SequenceOn(stage)
      .Append(Tween::LocalMoveY(stage, -0.2f, 0.1f))
      .Append(Tween::ShakePosition(stage, {0.1f, 0.3f}, 0.5f))
      .Append(Tween::LocalMove(stage, {}, 0.3f))
      .OnComplete(callback)
      .OnComplete(Then([this] { _isLive = true; }));
}

void Food_Stage_2_Boss::OnFrame() {
  // Comes before the live check so that the gauge can still run empty after the last hit.
  DrainGauge();
  if (!_isLive) return;
  if (!_isReserveAttack) CountDownToAttack();
  if (_isReserveAttack && IsIdle()) Attack();
}

void Food_Stage_2_Boss::DrainGauge() {
  // A big hit from 16 to 11 moves the target from 1 to 0.6875, which the gauge reaches in about
  // 0.8 seconds.
  _tempGauge = MoveTowards(_tempGauge, static_cast<float>(_hp) / MAX_HP, kDrainSpeed * Time::Delta());
  _gaugeFill->SetSize({_tempGauge * kFullGauge.x, kFullGauge.y});
  _gaugeIcon->SetLocalPosition(_gaugeFill->LocalPosition() - Vec3{_gaugeFill->Size().x, 0});
}

void Food_Stage_2_Boss::CountDownToAttack() {
  _reserveAttackTime += Time::Delta();
  // The counter picks the interval by its remainder: 4 seconds, then 5.5, then 4 again.
  if (_reserveAttackTime < kIntervals.at(_reserveAttackCnt % kIntervals.size())) return;
  ++_reserveAttackCnt;
  _reserveAttackTime = 0;
  // Stays set until the attack animation has ended, so the next countdown does not run during the
  // wait for idle or the attack.
  _isReserveAttack = true;
}

void Food_Stage_2_Boss::Attack() {
  constexpr int kCloud = 2;
  const int kind = _randomController.GetRandomLimited(0, 2) + 1;
  Sound::Play(Format("poison_7_boss_attakc_0{0}", kind));
  if (kind == kCloud) {
    Sound::Say(*this, "poison_7_boss_02");
    _smog->SetActive(true);
    _smog->Play("attack_02").SetMix(0).OnComplete(Then([this] { _smog->SetActive(false); }));
  }
  // Hit does nothing unless he is idle, so a bubble cannot cut this animation short and leave the
  // attack reserved.
  _spine->Play(Format("attack_0{0}", kind)).OnComplete(Then([this] {
    _spine->Loop("idle");
    _isReserveAttack = false;
  }));
  Tween::Fade(_warning, 1, 0.5f).From(0.f).Linear().Yoyo(4);
}

void Food_Stage_2_Boss::HandleEvent(const AnimationEvent& event) {
  if (event.name == "attack_01" || event.name == "attack_02") {
    _attackCallback(event.name == "attack_02");
  } else if (event.name == "sound") {
    _particle->SetActive(false);
    Sound::Play("poison_7_boss_poof");
  } else if (event.name == "particle") {
    InstantiateAt(_particleList.at(kDefeatEffect), Position() + Vec3{0, 0.1f});
    Sound::Play("poison_7_boss_lose");
  }
}

void Food_Stage_2_Boss::Hit(bool bigDamage, const Action& dieCallback) {
  // Playing "hit" also ends the idle state, so further bubbles are ignored until the queued idle
  // begins.
  if (!_isLive || !IsIdle()) return;
  // Held at 0, so that a big hit at 3 still meets the test for defeat below.
  _hp = std::max(0, _hp - (bigDamage ? kBigDamage : 1));
  Sound::Play("poison_7_boss_04");
  _spine->Play("hit");
  _spine->Queue("idle", true);
  if (_hp == 0) {
    _isLive = false;
    dieCallback();
    After(0.5f, &Food_Stage_2_Boss::Collapse);
  }
  // One big hit can pass two marks: from 13 to 8 it drops items 1 and 0. The flags keep an item
  // from falling again at the next hit.
  for (int idx = kItems - 1; idx >= 0; --idx) {
    if (_hp <= kItemDropsAtHp.at(idx) && !std::exchange(_isItemRemoved.at(idx), true)) RemoveItem(idx);
  }
}

void Food_Stage_2_Boss::RemoveItem(int idx) {
  Sound::Play("poison_7_boss_trash");
  const std::string slot = Format("kingslime_item_{0}", idx);
  UISetter::SetAttachment(_spine, slot, "");
  const Ref<Object> item = Find(Format("Items/{0}", idx));
  // The loose item starts at the bone of the slot just emptied, so it seems to come off his body.
  item->SetPosition(Util::GetBoneWorldPos(_spine, slot));
  item->SetActive(true);
  Tween::Spin(item, -360, 1).Linear();
  Tween::Jump(item, {Random::Range(0.f, 6.f), -5}, static_cast<float>(6 - idx), 1).OnComplete(Then([item] {
    item->SetActive(false);
  }));
}

void Food_Stage_2_Boss::Collapse() {
  for (const char* key : {"gauge_out", "poison_7_boss_transform"}) Sound::Play(key);
  Sound::Say(*this, "poison_7_boss_06");
  Tween::Scale(_gauge, 0, 0.5f).Ease(Ease::InBack);
  _spine->Play("ko_01");
  _spine->Queue("ko_02", true);
}

void Food_Stage_2_Boss::Describe(Fields& fields) {
  fields("gauge", _gauge);
  fields("particle", _particle);
  fields("particleList", _particleList);
}

}  // namespace Game::Wardling::Scripts::_06_Food
