// The building's first step: the child walks towards the finger, between aftershocks, until it is at the way out.
#include "game/chapters/quake/quake_stage_2.h"
#include "game/common/stage_kit.h"
#include "platform/input/input.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr float kSteeredSpeed = 3.5f;  // units a second
constexpr float kCameraCatchUp = 5;    // shares of the way a second
constexpr float kCameraZ = -10;
constexpr float kExtraViewLeft = 0.3f;
constexpr float kExtraViewUpDown = 0.32f;
constexpr Vec3 kMapRest{-0.18f, 0, 0};
constexpr float kSteerHint = 0.2f;
constexpr float kBreathInterval = 4;
constexpr int kDustEffect = 0;

std::optional<Vec2> HeldFinger() {
  for (const Touch& touch : Input::Pointers()) {
    if (!touch.IsOver()) return touch.position;
  }
  return std::nullopt;
}

}  // namespace

void Quake_Stage_2::WalkIn() {
  _handGuideAllSide->Pause();
  After(0.5f, &Quake_Stage_2::Shake);
  ShowRunning(true);
  Tween::LocalMoveX(_character, _startPos.x, kWalkSpeed)
      .SpeedBased()
      .Linear()
      .OnUpdate(Then(&Quake_Stage_2::SetCameraPosition))
      .OnComplete(Then(&Quake_Stage_2::HandOverSteering));
}

void Quake_Stage_2::HandOverSteering() {
  ShowRunning(false);
  _isMovePossible = true;
  _handGuideAllSide->Play(kSteerHint);
  RunSoundRoutine();
}

// Goes by whether a finger is down, not by its press and release: either may have come while nobody listened.
void Quake_Stage_2::Steer() {
  const std::optional<Vec2> finger = HeldFinger();
  if (finger) _worldInputPosition = Vec3(Camera::Main()->ScreenToWorld(*finger)).XY();
  if (finger.has_value() != _isMove) {
    _isMove = finger.has_value();
    ShowRunning(_isMove);
    _isMove ? _handGuideAllSide->Pause() : _handGuideAllSide->Play(kSteerHint);
  }
  if (Util::IsIntersects(_charCollider, _dest)) ReachExit();
}

void Quake_Stage_2::Walk() {
  _character->SetPosition(
      MoveTowards(_character->Position(), Vec3(_worldInputPosition), kSteeredSpeed * Time::kFixedStep));
  if (const float x = _character->Position().x; x != _worldInputPosition.x) FaceRight(x < _worldInputPosition.x);
  const auto camera = Camera::Main();
  camera->SetPosition(Lerp(camera->Position(), CameraTarget(), kCameraCatchUp * Time::kFixedStep));
}

void Quake_Stage_2::ReachExit() {
  _dest->SetEnabled(false);
  _isMovePossible = false;
  CancelTimers();
  Tween::Kill(_map);
  _map->SetLocalPosition(kMapRest);
  _handGuideAllSide->Pause();
  _handGuideAllSide->SetActive(false);
  _runSoundTween.Kill();
  Stop("quake_6_{0}_breathe");
  ShowRunning(false);
  After(0.2f, [this] {
    _isMove = false;
    StartStep(Step::Door);
  });
}

Vec3 Quake_Stage_2::CameraTarget() const {
  const Vec2 play = kMapHalfSize - ResolutionManager::Instance().GameRealSize();
  const Vec3 child = _character->Position();
  return {Clamp(child.x, -play.x - kExtraViewLeft, play.x),
          Clamp(child.y, -play.y - kExtraViewUpDown, play.y + kExtraViewUpDown), kCameraZ};
}

void Quake_Stage_2::SetCameraPosition() { Camera::Main()->SetPosition(CameraTarget()); }

void Quake_Stage_2::Shake() {
  Play("quake_6_quake");
  Spawn(kDustEffect);
  Tween::Move(_map, {0.05f, 0}, 0.1f).Relative().Linear().Yoyo(8);
  After(static_cast<float>(_shakeInterval), &Quake_Stage_2::Shake);
  _shakeInterval = _shakeInterval == 5 ? 3 : 5;
}

void Quake_Stage_2::RunSoundRoutine() {
  _runSoundTween = Tween::Timer(this, kBreathInterval, Then([this] {
                                  Play("quake_6_{0}_breathe");
                                  RunSoundRoutine();
                                }));
}

}  // namespace Game::Wardling::Scripts::_10_Quake
