#include "game/chapters/quake/quake_stage_3_obstacle.h"

#include "game/chapters/quake/quake_stage_3_outline_controller.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr float kTutorialStopX = -0.4f;  // in the middle of the tap zone
constexpr float kLateFallInset = 0.5f;
constexpr float kFarInsetX = -0.9f;    // so that it falls whole inside the screen's edge
constexpr float kFarFallFromY = 3.6f;  // above the path, from the height of the far roofs
constexpr float kFarLandY = 1.9f;      // on the lawn before the far houses
constexpr float kFarFallSeconds = 0.45f;
constexpr float kFarLingerSeconds = 1.4f;

}  // namespace

void Quake_Stage_3_Obstacle::Init(Ref<Collider> colli, Type type) {
  _charCollider = std::move(colli);
  _type = type;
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
  // The far houses pass slower than the path; the piece keeps pace with them while it shows.
  const Ref<Object> piece = Find("Far");
  const float lifetime = kFarFallSeconds + kFarLingerSeconds;
  piece->SetLocalPosition({kFarInsetX, kFarFallFromY, 0});
  piece->SetActive(true);
  Tween::LocalMoveX(piece, scrollSpeed * (1 - kFarShare) * lifetime, lifetime).Relative().Linear();
  Tween::LocalMoveY(piece, kFarLandY, kFarFallSeconds).Ease(Ease::InQuad).OnComplete(Then([this, piece] {
    UISetter::Ggulung(piece);
    piece->Find("Dust")->SetActive(true);
    Tween::Fade(piece->Get<SpriteRenderer>(), 0, 0.6f).Delay(kFarLingerSeconds - 0.6f).Linear();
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
