/*
 * Keeps a list of the obstacles inside the target and smashes them all at one press. The trigger
 * handlers fill and empty the list, and ShowWhetherTappable derives skin and input from it, so
 * presses are taken only while something is inside. Init opens the target once it has grown; Clear
 * shuts it.
 */
#include "game/chapters/quake/quake_stage_3_collision.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr float kFullScale = 0.85f;
constexpr float kGrowSeconds = 0.5f;
constexpr Vec3 kBurstOffset{0.2f, 0, 0};  // on the thing itself, a little on the side away from the child

Ref<Quake_Stage_3_Obstacle> LiveObstacleOf(const Ref<Collider>& collider) {
  // A collider that is already doomed counts as no obstacle, so both trigger handlers pass over
  // it.
  return collider && !collider->IsDoomed() ? collider->Get<Quake_Stage_3_Obstacle>() : nullptr;
}

}  // namespace

void Quake_Stage_3_Collision::OnCreate() {
  _spine = Get<Skeleton>();
  _input = Get<UserInput>();
  _input->onPress.Add(Then(&Quake_Stage_3_Collision::OnPress));
  _input->SetEnabled(false);
  const auto collider = Get<Collider>();
  collider->onTriggerEnter.Add(Then(&Quake_Stage_3_Collision::OnEnter));
  collider->onTriggerExit.Add(Then(&Quake_Stage_3_Collision::OnExit));
}

void Quake_Stage_3_Collision::Init(Action callback) {
  Tween::Scale(this, kFullScale, kGrowSeconds)
      .Ease(Ease::OutBack)
      .OnComplete(Then([this] { _isCollision = true; }))
      .OnComplete(std::move(callback));
}

void Quake_Stage_3_Collision::Clear() {
  // Cleared first, so nothing new is caught while the target shrinks.
  _isCollision = false;
  _collisionObjects.clear();
  ShowWhetherTappable();
  Tween::Scale(this, 0, kGrowSeconds).Ease(Ease::InBack);
}

void Quake_Stage_3_Collision::OnEnter(Ref<Collider> other) {
  const auto obstacle = LiveObstacleOf(other);
  if (!_isCollision || !obstacle) return;
  _collisionObjects.push_back(obstacle);
  // With two inside, only the first brings the sound and the outline, but both are listed and one
  // press smashes both.
  if (_collisionObjects.size() > 1) return;
  Sound::Play("quake_9_point");
  obstacle->SetOutline(true);
  ShowWhetherTappable();
}

void Quake_Stage_3_Collision::OnExit(Ref<Collider> other) {
  const auto obstacle = LiveObstacleOf(other);
  if (!obstacle) return;
  obstacle->SetOutline(false);
  std::erase(_collisionObjects, obstacle);
  if (_collisionObjects.empty()) ShowWhetherTappable();
}

void Quake_Stage_3_Collision::OnPress() {
  // Taking the list out first leaves the target empty and untappable before the callback and Smash
  // run, and the loop goes over a copy that OnExit can't change.
  const auto caught = std::exchange(_collisionObjects, {});
  ShowWhetherTappable();
  attCallback(this);
  for (const auto& obstacle : caught) {
    if (!obstacle) continue;
    InstantiateAt(_particleList.at(obstacle->idx), obstacle->Position() + kBurstOffset, Parent());
    obstacle->Smash();
  }
}

void Quake_Stage_3_Collision::ShowWhetherTappable() {
  _spine->SetSkin(_collisionObjects.empty() ? "white" : "yellow");
  _input->SetEnabled(!_collisionObjects.empty());
}

void Quake_Stage_3_Collision::Describe(Fields& fields) { fields("particleList", _particleList); }

}  // namespace Game::Wardling::Scripts::_10_Quake
