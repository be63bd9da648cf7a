// The building's first step: the child walks towards the finger, between aftershocks, until it is at the way out.
#include "game/chapters/quake/quake_stage_2.h"

#include <algorithm>
#include <cmath>

#include "game/common/stage_kit.h"
#include "platform/input/input.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr float kSteeredSpeed = 3.5f;  // units a second
constexpr float kCameraCatchUp = 5;    // shares of the way a second
constexpr float kCameraZ = -10;
constexpr float kExtraViewLeft = 3.4f;  // the stairwell door at the corridor's left end, whole
constexpr float kExtraViewUpDown = 0.32f;
constexpr Vec3 kMapRest{-0.18f, 0, 0};
constexpr float kSteerHint = 0.2f;
constexpr float kBreathInterval = 4;
constexpr int kDustEffect = 0;
constexpr float kDustFallSeconds = 3;     // its crumbs come for 0.8 s and each falls for up to 2.2 s
constexpr Vec3 kMumBeside{-2, 0.06f, 0};  // from the child, in its own size, on level ground
// In the stairwell's doorway she stands closer, so that both are inside it and clear of the screen's corner, and a
// little nearer us, so that the cover on the child's head goes behind her face rather than over it; she falls back to
// her place beside the child, and behind it, over its first steps out. In the child's size.
constexpr float kMumInDoorway = 1.1f;
constexpr float kMumFallsBackOver = 0.6f;
constexpr int kMumNearerOrder = 9;  // the child's is 8
constexpr int kMumBesideOrder = 7;
constexpr float kTrailStep = 0.05f;
constexpr float kMumResetSeconds = 0.3f;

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
      .OnUpdate(Then([this] {
        SetCameraPosition();
        FollowChild();
      }))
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
  FollowChild();
  const auto camera = Camera::Main();
  camera->SetPosition(Lerp(camera->Position(), CameraTarget(), kCameraCatchUp * Time::kFixedStep));
}

// Mum walks where the child has walked, as far behind it as she holds its hand on level ground: down the steps after
// it, inside the banisters, and never beside the stairs over the stairwell.
void Quake_Stage_2::FollowChild() {
  const Vec3 child = _character->LocalPosition();
  if (_trail.empty() || Distance(_trail.back(), child) > kTrailStep) _trail.push_back(child);
  const float size = std::abs(_character->Scale().y);
  const bool facesRight = std::abs(_character->Turn()) < 90;
  const float walked = Distance(_trail.front(), child) / size;
  float left = std::lerp(kMumInDoorway, -kMumBeside.x, std::min(walked / kMumFallsBackOver, 1.f)) * size;
  _mumNear = walked < kMumFallsBackOver;
  _mum->SetOrder(_mumNear ? kMumNearerOrder : kMumBesideOrder);
  Vec3 at = child;
  for (auto it = _trail.rbegin(); it != _trail.rend() && left > 0; ++it) {
    const float step = Distance(at, *it);
    if (step >= left) {
      at = MoveTowards(at, *it, left);
      left = 0;
    } else {
      left -= step;
      at = *it;
    }
  }
  at.x -= facesRight ? left : -left;  // behind where the child came in
  const Vec3 offset = (at - child) / size;
  _mum->SetLocalPosition({facesRight ? offset.x : -offset.x, offset.y + kMumBeside.y, 0});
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
  _shelterTween.Kill();
  _sheltering = false;
  ShowRunning(false);
  Tween::LocalMove(_mum, kMumBeside, kMumResetSeconds).Linear();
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
  Shelter(true);
  _shelterTween.Kill();
  _shelterTween = Tween::Timer(this, kDustFallSeconds, Then([this] { Shelter(false); }));
  After(static_cast<float>(_shakeInterval), &Quake_Stage_2::Shake);
  _shakeInterval = _shakeInterval == 5 ? 3 : 5;
}

// The pair go on as they were, walking or standing, but crouched low with their heads covered; in mid-stride, so
// that no footstep is added or lost.
void Quake_Stage_2::Shelter(bool sheltering) {
  _sheltering = sheltering;
  const float stride = _character->Current().Time();
  const float mumStride = _mum->Current().Time();
  ShowRunning(_running);
  _character->Current().SetTime(stride);
  _mum->Current().SetTime(mumStride);
}

void Quake_Stage_2::RunSoundRoutine() {
  _runSoundTween = Tween::Timer(this, kBreathInterval, Then([this] {
                                  Play("quake_6_{0}_breathe");
                                  RunSoundRoutine();
                                }));
}

}  // namespace Game::Wardling::Scripts::_10_Quake
