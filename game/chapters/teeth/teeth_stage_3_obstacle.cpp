/*
 * Moves an obstacle along x to its exit, where it destroys itself, testing its colliders against
 * the hero's on the way. Init hands over the hero's collider and starts the move; hit tests begin
 * a moment later. The first overlap ends the tests, runs the callback and scatters the birds or
 * shakes the picture, while the move goes on.
 */
#include "game/chapters/teeth/teeth_stage_3_obstacle.h"

#include <utility>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

constexpr float kExitX = -10;
constexpr float kBirdSpeed = 5;
constexpr int kBirdOrder = 10;

}  // namespace

void Teeth_Stage_3_Obstacle::OnEnable() {
  // Only the first enable gets past here, so the targets are shuffled once.
  if (std::exchange(_isTaken, true)) return;
  _colliders = GetAllInChildren<Collider>(Search::All);
  Util::ShuffleArray(birdTargetPos);
}

void Teeth_Stage_3_Obstacle::Init(const Ref<Collider>& colli) {
  _heroCollider = colli;
  StartMove();
}

void Teeth_Stage_3_Obstacle::StartMove() {
  After(0.1f, [this] { isCollision = true; });
  // At 10 units a second, the 20 units from x = 10 take 2 seconds, or 1 at a time scale of 2.
  _moveTween =
      Tween::MoveX(this, kExitX, scrollSpeed).SpeedBased().Linear().SetTimeScale(_tiemScale).OnComplete(Then([this] {
        hitCallback = {};
        Destroy();
      }));
}

void Teeth_Stage_3_Obstacle::SetTimeScale(float tiemScale) {
  _tiemScale = tiemScale;
  _moveTween.SetTimeScale(tiemScale);
}

void Teeth_Stage_3_Obstacle::OnFrame() {
  if (!isCollision) return;
  for (const auto& collider : _colliders) {
    if (Util::IsIntersects(collider, _heroCollider)) return Hit();
  }
}

void Teeth_Stage_3_Obstacle::Hit() {
  isCollision = false;
  hitCallback.Take()();
  for (const auto& collider : _colliders) collider->SetEnabled(false);
  if (type == kFlock) {
    Scatter();
  } else if (const Ref<Node> picture = Child(0)) {
    Tween::ShakePosition(picture, {0.2f, 0}, 1, 10);
    Tween::LocalMoveY(picture, -0.05f, 0.08f).Relative().Ease(Ease::InOutSine).Yoyo(10);
  }
  Log::Info("Collision");
}

// The birds are plain skeletons from now on, no longer part of the obstacle.
void Teeth_Stage_3_Obstacle::Scatter() {
  const auto birds = GetAllInChildren<Skeleton>();
  // Stops at the shorter list: with five birds and three targets, two birds stay with the
  // obstacle.
  for (size_t i = 0; i < birds.size() && i < birdTargetPos.size(); ++i) {
    const Ref<Skeleton> bird = birds[i];
    const Vec3 target = birdTargetPos[i]->Position();
    Sound::Play("tooth_9_birds_out");
    bird->SetParent(Parent());
    bird->Loop("run");
    bird->SetOrder(kBirdOrder);
    if (target.x > bird->Position().x) bird->SetScale({-1, 1});
    Tween::Move(bird, target, kBirdSpeed).SpeedBased().Linear().OnComplete(bird->Then([bird] { bird->Destroy(); }));
  }
}

void Teeth_Stage_3_Obstacle::Describe(Fields& fields) {
  fields("type", type);
  fields("scrollSpeed", scrollSpeed);
  fields("birdTargetPos", birdTargetPos);
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
