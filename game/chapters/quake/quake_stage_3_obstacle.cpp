#include "game/chapters/quake/quake_stage_3_obstacle.h"

#include "game/chapters/quake/quake_stage_3_outline_controller.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr float kTutorialStopX = -1.1f;

}  // namespace

void Quake_Stage_3_Obstacle::Init(Ref<Collider> colli) { _charCollider = std::move(colli); }

void Quake_Stage_3_Obstacle::StartMove(bool isTutorial) {
  if (isTutorial) return RunTo(_charCollider, kTutorialStopX, tutorialMoveCallback);
  Run(_charCollider);
}

void Quake_Stage_3_Obstacle::Hit() {
  hitCallback.Take()(this);
  Get<Collider>()->SetEnabled(false);
}

void Quake_Stage_3_Obstacle::SetOutline(bool enable) {
  Find<Quake_Stage_3_OutlineController>("Image")->SetOutline(enable);
}

void Quake_Stage_3_Obstacle::Smash() {
  Disarm();
  _moveTween.Kill();
  Destroy();
}

void Quake_Stage_3_Obstacle::Clear() {
  Disarm();
  Tween::Fade(Find<SpriteRenderer>("Image"), 0, 1).Linear();
}

void Quake_Stage_3_Obstacle::Describe(Fields& fields) {
  RunnerObstacle::Describe(fields);
  fields("idx", idx);
}

}  // namespace Game::Wardling::Scripts::_10_Quake
