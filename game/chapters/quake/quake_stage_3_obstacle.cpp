#include "game/chapters/quake/quake_stage_3_obstacle.h"

#include "game/chapters/quake/quake_stage_3_outline_controller.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr float kTutorialStopX = -1.1f;
constexpr float kFallFromY = 5.6f;
constexpr float kLateFallInset = 0.5f;

}  // namespace

void Quake_Stage_3_Obstacle::Init(Ref<Collider> colli, Type type) {
  _charCollider = std::move(colli);
  _type = type;
  if (_type != Type::OnGround) Find("Image")->SetY(kFallFromY);
}

void Quake_Stage_3_Obstacle::StartMove(bool isTutorial) {
  if (isTutorial) return RunTo(_charCollider, kTutorialStopX, tutorialMoveCallback);
  Run(_charCollider);
  _moveTween.OnUpdate(Then(&Quake_Stage_3_Obstacle::FallWhenInSight));
}

void Quake_Stage_3_Obstacle::FallWhenInSight() {
  const float dropLine =
      ResolutionManager::Instance().GameRealSize().x - (_type == Type::FallsLate ? kLateFallInset : 0);
  if (_type == Type::OnGround || Position().x >= dropLine) return;
  _type = Type::OnGround;
  Sound::Play("quake_9_thud");
  const Ref<Object> image = Find("Image");
  Tween::MoveY(image, Position().y, 0.3f).Ease(Ease::InQuad).OnComplete(Then([this, image] {
    UISetter::Ggulung(image);
    Find("13_mini_spread_burst")->SetActive(true);
  }));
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
