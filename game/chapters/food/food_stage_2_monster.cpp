/*
 * Takes one germ through its life: hidden, called into the queue, walking to its slot, attacking
 * from the front, and bursting when hit. The queue calls Move again whenever a germ leaves, so a
 * germ further back learns that way that it has reached the front.
 */
#include "game/chapters/food/food_stage_2_monster.h"

#include "game/chapters/food/food_stage_2_monster_line.h"
#include "game/common/util.h"
#include "module/sound/sound.h"

namespace Game::Wardling::Scripts::_06_Food {
namespace {

constexpr float kWalkSpeed = 2;    // units a second
constexpr float kAttackDelay = 2;  // after reaching the front

}  // namespace

void Food_Stage_2_Monster::OnFirstFrame() {
  _line = Parent()->Get<Food_Stage_2_MonsterLine>();
  _spine = Get<Skeleton>();
  collider = Get<BoxCollider>();
  _spine->onEvent.Add(Then(&Food_Stage_2_Monster::HandleEvent));
  if (Util::IsTrueOrFalse()) {
    _spine->SetSkin("yellow");
    SetScale(0.8f);
  }
  SetActive(false);
}

void Food_Stage_2_Monster::Ready(Action callback) {
  // Must come before Move, which looks up this germ's place to choose its slot.
  _line->Join(this);
  SetActive(true);
  _isLive = true;
  _attackCallback = std::move(callback);
  Move();
}

void Food_Stage_2_Monster::Move() {
  if (!_isLive) return;
  const int place = _line->PlaceOf(this);
  const Tween walk = WalkTo(_line->dest.at(place));
  // Only the front germ goes on to attack.
  if (place == 0) walk.OnComplete(Then([this] { After(kAttackDelay, &Food_Stage_2_Monster::StartAttacking); }));
}

void Food_Stage_2_Monster::TutorialMove(float destX, Action callback) {
  SetActive(true);
  _isLive = true;
  _spine->SetSkin("green");
  SetScale(1);
  WalkTo(destX).OnComplete(std::move(callback));
}

Tween Food_Stage_2_Monster::WalkTo(float x) {
  _spine->Loop("move").SetTime(Random::Value());  // out of step with the others
  Tween::Kill(this);
  return Tween::LocalMoveX(this, x, kWalkSpeed).SpeedBased().Linear();
}

void Food_Stage_2_Monster::StartAttacking() {
  // The germ may have been hit during the delay.
  if (_isLive) _spine->Loop("attack");
}

void Food_Stage_2_Monster::HandleEvent(const AnimationEvent& event) {
  if (event.name != "attack") return;
  Sound::Play("poison_6_slime_attack");
  _attackCallback();
}

void Food_Stage_2_Monster::Hit() {
  if (!_isLive) return;
  _isLive = false;
  collider->SetEnabled(false);
  Tween::Kill(this);
  _spine->Play("hit").OnComplete(Then(&Food_Stage_2_Monster::Vanish));
}

void Food_Stage_2_Monster::Vanish() {
  SetActive(false);
  // Leaves after the hit animation, not at the hit, so the others close up only once the slot is
  // visibly empty.
  if (_line) _line->Leave(this);
}

}  // namespace Game::Wardling::Scripts::_06_Food
