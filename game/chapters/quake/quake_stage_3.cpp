#include "game/chapters/quake/quake_stage_3.h"

#include "game/common/background_scroller.h"
#include "game/common/background_scroller_1.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

using Type = Quake_Stage_3_Obstacle::Type;

constexpr float kFarLayerShare = 0.6f;
constexpr float kRunnerX = -3;  // with room behind for Mum, a step off and whole inside the screen's edge
constexpr float kRunSeconds = 40;
constexpr int kFallingPercent = 15;
constexpr float kParkX = 5.21f;
constexpr float kInParkX = 0.3f;  // before the meeting sign, clear of it with Vuvu, and Mum whole beside the child
// From her place ahead of the child, in the child's own units, so as to keep well off the meeting sign.
constexpr Vec3 kVuvuBackInPark{-1.9f, 0.4f, 0};
constexpr float kSprintSpeed = 8;
constexpr float kInParkSeconds = 1.6f;  // to see the two of them there, hand in hand
constexpr int kTumbleEffect = 1;
// Of what a screen taller than the design shows above and below it: this much goes to the sky, so that the path and
// the three on it sit low in the picture, not above a wide band of empty lawn.
constexpr float kTallViewToSky = 0.7f;
constexpr float kDesignHalfHeight = 3.6f;

}  // namespace

void Quake_Stage_3::Init() {
  const float lift = kTallViewToSky * std::max(0.f, ResolutionManager::Instance().GameRealSize().y - kDesignHalfHeight);
  Camera::Main()->SetPosition({0, lift, Camera::Main()->Position().z});
  Find("ReadyGo")->SetY(lift);
  FlashWhite();
  BringOnChild("Char/{0}");
  WearShield();
  _mum = _character->Find<Skeleton>("Mum");
  _vuvu = Find<Skeleton>("Char/Vuvu");
  _zone = Find<Quake_Stage_3_Collision>("Char/QuakeTouch");
  StartScrolling();
  _obstacleRoot = Find<RunnerTrack>("ObstacleRoot");
  prefabObstacles = Find("Prefabs/Obstacle")->GetAllInChildren<Quake_Stage_3_Obstacle>();
  _gauge->SetIcon(SpriteOf("quake_gauge_{0}"));
  Play("bgm_quake_03");
  After(1, &Quake_Stage_3::StartStep, Step::RunUp);
}

void Quake_Stage_3::StartScrolling() {
  const auto farLayer = Find<BackgroundScroller>("BG/ScrollBackFar");
  farLayer->scrollSpeed = _MOVE_SPEED * kFarLayerShare;
  farLayer->RunStart();
  for (const auto& [path, share] :
       {std::pair("BG/ScrollBackTrack", 1.f), std::pair("BG/ScrollBackHouse", Quake_Stage_3_Obstacle::kFarShare)}) {
    const auto layer = Find<BackgroundScroller_1>(path);
    layer->scrollSpeed = _MOVE_SPEED * share;
    layer->RunStart();
  }
}

void Quake_Stage_3::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::RunUp: return RunUp();
    case Step::Run: return ShowReadyGo(Then(&Quake_Stage_3::StartRun));
  }
}

void Quake_Stage_3::NextStep() {
  if (++_nextStepCnt == 2) StartStep(Step::Run);
}

void Quake_Stage_3::RunUp() {
  Play("narr_safe_19", Then([this] {
         if (IsTutorialDone()) NextStep();
       }));
  Tween::LocalMoveX(_character, kRunnerX, kWalkSpeed).SpeedBased().Linear().OnComplete(Then(&Quake_Stage_3::BringVuvu));
}

void Quake_Stage_3::BringVuvu() {
  Play("op_hero_in");
  Tween::LocalMove(_vuvu, _vuvu->Get<InOutObject>()->destPos, 1.2f)
      .Ease(Ease::InCubic)
      .OnComplete(Then(&Quake_Stage_3::ShowZone));
}

void Quake_Stage_3::ShowZone() {
  _vuvu->Loop("10_quake/fly_idle");
  _zone->attCallback = Then(&Quake_Stage_3::Zap);
  _zone->Init(Then(&Quake_Stage_3::OnZoneReady));
}

void Quake_Stage_3::OnZoneReady() {
  if (IsTutorialDone()) {
    After(0.5f, &Quake_Stage_3::NextStep);
    return;
  }
  const auto obstacle = PlaceObstacle(Type::OnGround);
  obstacle->tutorialMoveCallback = Then(&Quake_Stage_3::ShowTutorial);
  obstacle->StartMove(true);
}

void Quake_Stage_3::ShowTutorial() {
  _obstacleRoot->SetSpeed(0);
  _tutorial->Show(Then([this] {
    if (!IsTutorialDone()) _handGuideTouch->Play(0);  // not once the child has tapped while the dimmer came
  }));
}

void Quake_Stage_3::Zap() {
  PlayAll({"quake_9_vuvu_yap", "quake_9_vuvu_beem"});
  _vuvu->Loop("10_quake/laser");
  _vuvu->Queue("10_quake/fly_idle", true, 0.3f);
  if (InStep(Step::RunUp)) EndTutorial();
}

void Quake_Stage_3::EndTutorial() {
  _obstacleRoot->SetSpeed(1);
  CloseTutorial(_tutorial, 0, _handGuideTouch);
  After(1, [this] {
    _handGuideTouch->Pause();  // a tap while the dimmer faded in did not keep the hand away
    StartStep(Step::Run);
  });
}

void Quake_Stage_3::StartRun() {
  _gauge->In(1);
  _obstacleRoot->RunTimer(kRunSeconds, _gauge, Then(&Quake_Stage_3::ApproachPark));
  RunRoutine();
  _obstacleRoot->Repeat({1, 1.5f, 2}, Then(&Quake_Stage_3::RunRoutine));
}

void Quake_Stage_3::RunRoutine() {
  const bool falls = Random::Range(0, 100) < kFallingPercent;
  PlaceObstacle(falls ? Util::OneOf({Type::FallsLate, Type::FallsEarly}) : Type::OnGround)->StartMove(false);
}

Ref<Quake_Stage_3_Obstacle> Quake_Stage_3::PlaceObstacle(Type type) {
  const int idx = _idxController.GetRandomLimited(0, static_cast<int>(prefabObstacles.size()));
  const auto obstacle = _obstacleRoot->Place(prefabObstacles.at(idx), 0);
  obstacle->scrollSpeed = _MOVE_SPEED;
  obstacle->hitCallback = Then(&Quake_Stage_3::OnHit);
  obstacle->Init(_character->Get<BoxCollider>(), type);
  return obstacle;
}

void Quake_Stage_3::OnHit(Ref<Quake_Stage_3_Obstacle> obstacle) {
  if (!InStep(Step::Run)) return;
  PlayAll({"quake_9_fall_down", "quake_9_vuvu_scream", "quake_9_{0}_scream"});
  Spawn(kTumbleEffect, _character->Position() + Vec3{0.5f, 0.5f});
  Tween::PunchScale(obstacle, {0.1f, -0.1f}, 0.3f, 1, 1);
  _obstacleRoot->SetSpeed(0);
  _vuvu->Loop("10_quake/sorry");
  _mum->Loop("lead_stand");
  PlayThenLoop(_character, "10_quake/hit", "10_quake/led_run", Then(&Quake_Stage_3::GetUp));
}

void Quake_Stage_3::GetUp() {
  _vuvu->Loop("10_quake/fly_idle");
  _mum->Loop("lead_run");
  _obstacleRoot->SetSpeed(1);
}

void Quake_Stage_3::ApproachPark() {
  _gauge->BounceAndOut();
  _zone->Clear();
  _obstacleRoot->StopRepeating();
  for (const auto& obstacle : _obstacleRoot->Obstacles<Quake_Stage_3_Obstacle>()) obstacle->Clear();
  Tween::LocalMoveX(Find("BG/Exit"), kParkX, _MOVE_SPEED)
      .SpeedBased()
      .Linear()
      .OnComplete(Then(&Quake_Stage_3::EnterPark));
}

void Quake_Stage_3::EnterPark() {
  _obstacleRoot->SetSpeed(0);
  PlayAll({"quake_9_vuvu_out", "quake_9_escape"});
  _vuvu->SetParent(_character);
  Tween::LocalMove(_vuvu, kVuvuBackInPark, 0.4f).Relative();
  Tween::LocalMoveX(_character, kInParkX, kSprintSpeed).SpeedBased().Linear().OnComplete(Then([this] {
    _character->Loop("10_quake/led_idle");
    _mum->Loop("lead_stand");
    ClearAfter(kInParkSeconds);
  }));
}

// The park after it is drawn for a view in the middle. When the whole scene goes, the camera may have gone first.
void Quake_Stage_3::OnDisable() {
  if (const auto camera = Camera::Main()) camera->SetPosition({0, 0, camera->Position().z});
}

void Quake_Stage_3::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("tutorial", _tutorial);
  fields("handGuideTouch", _handGuideTouch);
}

}  // namespace Game::Wardling::Scripts::_10_Quake
