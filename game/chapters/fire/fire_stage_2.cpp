#include "game/chapters/fire/fire_stage_2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/common/background_scroller.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_09_Fire {
namespace {

constexpr float kExitX = -10;
constexpr float kMonsterX = -4.7f;
constexpr float kTutorialStopX = 3.2f;
// The child has left the middle lane.
constexpr float kAboveMiddleLane = 0.45f;
constexpr float kBelowMiddleLane = -2;
constexpr Vec3 kBackInMiddleLane{0, -1.04f, 0};
constexpr float kRunSeconds = 30;
constexpr float kVoiceInterval = 4;
constexpr float kShakeSeconds = 1;
constexpr Vec2 kShakeStrength{0.2f, 0.2f};
constexpr float kGoalLaneY = -1.04f;  // local
constexpr float kExitRestX = 6.02f;
constexpr float kThroughDoorX = 7.3f;
constexpr float kMonsterAtDoorX = -0.35f;
// Of the exit's doorway, from the exit, in world units: the child passes its left post in front of the wall and
// goes behind the wall once she is wholly inside it.
constexpr float kDoorwayMiddleX = -1.7f;
// What lies in the corridor is drawn about as wide as its hit box, so that the child's drawing meets it little more
// than where he bumps into it. Where he crosses its lane there without bumping into it (it has passed him, or it has
// already hit him, or the run is won), he hops over it: up in an arc, drawn in front of it, over its top, and down
// again beyond it. World units; the rise and the fall in units a second.
constexpr float kBesideThing = 1;    // from its foot to his, across, while the two are drawn over each other
constexpr float kThingDepth = .35f;  // from its foot, back or forward, of the floor it lies on
constexpr float kInHisLane = .46f;   // its hit box and his meet, up or down
constexpr float kHopRunUp = .6f;     // how far off it he starts to rise
constexpr float kHopHeight = .8f;    // his feet over the floor, clear of its top
constexpr float kHopRise = 12;
constexpr float kHopFall = 5;
constexpr float kTuckedFrom = .3f;  // of the hop's height
// What passes the monster in the lane behind its feet, or in its own, passes behind it; in the front lane, in front.
constexpr float kBesideMonster = 2.4f;
constexpr float kMonsterDepth = .2f;
constexpr int kBehindMonster = 3;

// 1 where the child's feet are over it, 0 a run-up off it.
float HopOver(const Vec3& thing, const Vec3& child) {
  const float across = (std::abs(thing.x - child.x) - kBesideThing) / kHopRunUp;
  const float deep = (std::abs(thing.y - child.y) - kThingDepth) / kHopRunUp;
  return 1 - std::clamp(std::max(across, deep), 0.f, 1.f);
}
}  // namespace

void Fire_Stage_2::Init() {
  _restingPlace = Position();
  PlayAll({"bgm_fire_03", "fire_8_fire"});
  _character = ShowChild();
  PlayOnEvent(_character, "footstep", "fire_7_footstep");
  _characterCollider = _character->Find<BoxCollider>("Collider");
  _dust = _character->Find("08_mini_splash");
  _hips = _character->FindBone("hips");
  _hipsAtRest = _hips.LocalPosition();
  _tutorialBox = tutoObstacle->Get<Skeleton>();
  _characterInput = _character->Get<UserInput>();
  _characterInput->onDrag.Add(Then(&Self::OnDrag));
  _characterInput->onPress.Add(Then(&Self::OnPress));
  _characterInput->onRelease.Add(Then(&Self::OnRelease));
  _characterInput->SetEnabled(false);
  _monster = Find<Skeleton>("Monster");
  _track = Find<RunnerTrack>("Obstacle");
  _scrollerBack = Find<BackgroundScroller>("BG/ScrollBack");
  _scrollerBack->scrollSpeed = _MOVE_SPEED;
  _scrollerBack->RunStart();
  _exit = Find("BG/Exit");
  _gauge->SetIcon(SpriteOf("fire_gauge_{0}"));
  After(1, &Self::StartStep, Step::Intro);
}

void Fire_Stage_2::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Intro: return RunUp();
    case Step::Run: return ShowReadyGo(Then(&Self::StartRun));
  }
}

void Fire_Stage_2::RunUp() {
  _isTutorialDone = IsTutorialDone();
  InputManager::Instance().SetMovableBoundary(Find<BoxCollider>("Boundary"));
  Play("narr_safe_112", Then([this] {
         if (_isTutorialDone) StartStep(Step::Run);
       }));
  Play("fire_8_{0}_run_01");
  Tween::LocalMoveX(_character, 0, _CHA_MOVE_SPEED).SpeedBased().Linear().OnComplete(Then(&Self::BringMonster));
}

void Fire_Stage_2::BringMonster() {
  PlayAll({"fire_8_fire_in", "fire_8_fire_fun"});
  Tween::LocalMoveX(_monster, kMonsterX, _CHA_MOVE_SPEED)
      .SpeedBased()
      .Linear()
      .OnComplete(Then(&Self::OnMonsterArrived));
}

// Whichever of this and the narration's end comes first starts the run.
void Fire_Stage_2::OnMonsterArrived() {
  if (_isTutorialDone) {
    After(0.2f, &Self::StartStep, Step::Run);
    return;
  }
  BringTutorialObstacle();
}

void Fire_Stage_2::BringTutorialObstacle() {
  Tween::MoveX(tutoObstacle, kTutorialStopX, _MOVE_SPEED).SpeedBased().Linear().OnComplete(Then(&Self::ShowTutorial));
}

void Fire_Stage_2::ShowTutorial() {
  Play("narr_safe_18");
  _scrollerBack->SetTimeScale(0);
  _tutorial->Show(Then([this] {
    _characterInput->SetEnabled(true);
    _handGuideDrag->Play(0);
  }));
}

void Fire_Stage_2::OnPress() {
  if (InStep(Step::Intro)) _handGuideDrag->Pause();
}

void Fire_Stage_2::OnRelease() {
  if (InStep(Step::Intro)) _handGuideDrag->Play(kNextHint);
}

void Fire_Stage_2::OnDrag() {
  if (!InStep(Step::Intro)) return;
  const float y = _character->Position().y;
  if (y <= kAboveMiddleLane && y >= kBelowMiddleLane) return;
  EndTutorial();
}

void Fire_Stage_2::EndTutorial() {
  _characterInput->SetEnabled(false);
  _scrollerBack->SetTimeScale(1);
  CloseTutorial(_tutorial, 0, _handGuideDrag);
  Tween::MoveX(tutoObstacle, kExitX, _MOVE_SPEED).SpeedBased().Linear().OnComplete(Then([this] {
    UISetter::ObjectDirectMove(_character, kBackInMiddleLane, 0.3f).OnComplete(Then(&Self::StartStep, Step::Run));
  }));
}

void Fire_Stage_2::StartRun() {
  _gauge->In(1);
  RunTimer();
  RunRoutine();
  RunSoundRoutine();
}

void Fire_Stage_2::RunTimer() {
  _characterInput->SetEnabled(true);
  _track->RunTimer(kRunSeconds, _gauge, Then(&Self::Goal));
}

// The next obstacle's delay is drawn after the obstacle, unlike the track's own repeating calls.
void Fire_Stage_2::RunRoutine() {
  const int lane = _track->NextLane();
  const auto obstacle = _track->Place(prefabObstacle, lane);
  obstacle->scrollSpeed = _MOVE_SPEED;
  obstacle->hitCallback = Then(&Self::OnHit);
  obstacle->Init(_characterCollider, 1 + _typeController.GetRandomLimited(0, 3, 2), lane);
  _runTween =
      Tween::Timer(this, Util::OneOf({1.3f, 1.5f, 1.8f}), Then(&Self::RunRoutine)).SetTimeScale(_track->Speed());
}

void Fire_Stage_2::RunSoundRoutine() {
  _runSoundTween = Tween::Timer(this, kVoiceInterval, Then([this] {
                                  Play("fire_8_{0}_run_02");  // stopped by a hit
                                  RunSoundRoutine();
                                }))
                       .SetTimeScale(_track->Speed());
}

// The track stops the scroller, the obstacles and the run's timer.
void Fire_Stage_2::SetSpeed(float speed) {
  _track->SetSpeed(speed);
  _runTween.SetTimeScale(speed);
  _runSoundTween.SetTimeScale(speed);
}

// Each thing is drawn behind the child when further back, in front when nearer, and the same beside the monster. Over
// a thing that can no longer hit him he hops, drawn in front of it.
void Fire_Stage_2::OnFrame() {
  const Vec3 at = _character->Position();
  if (_isGoingOut && at.x > _exit->Position().x + kDoorwayMiddleX) {
    _isGoingOut = false;
    _character->SetOrder(_runnerOrder);
  }
  const Vec3 monster = _monster->Position();
  const bool stumbling = _character->AnimationName() == "09_fire/hit";
  float hop = 0;
  const auto orderOf = [&](const Vec3& foot, bool overIt) {
    if (std::abs(foot.x - monster.x) < kBesideMonster) {
      const bool behind = foot.y > monster.y - kMonsterDepth;
      return _monster->Order() + (behind ? -kBehindMonster : 1);
    }
    return _character->Order() + (foot.y >= at.y && !overIt ? -2 : 1);
  };
  for (const auto& obstacle : _track->Obstacles<Fire_Stage_2_Obstacle>()) {
    const Vec3 foot = obstacle->Position();
    const bool comingAtHim = !obstacle->IsSpent() && foot.x > at.x && std::abs(foot.y - at.y) < kInHisLane;
    const float over = comingAtHim || stumbling || obstacle->IsGone() ? 0 : HopOver(foot, at);
    hop = std::max(hop, over);
    obstacle->SetOrder(orderOf(foot, over > 0 && IsTucked()));
  }
  _tutorialBox->SetOrder(orderOf(tutoObstacle->Position(), false));
  Hop(hop * kHopHeight);
}

// Lifts him off the floor by `height`, his shadow staying on it; in the air his knees are tucked and his feet kick up
// no dust.
void Fire_Stage_2::Hop(float height) {
  const float step = Time::Delta() * (height > _hopHeight ? kHopRise : kHopFall);
  _hopHeight = std::clamp(height, _hopHeight - step, _hopHeight + step);
  _hips.SetLocalPosition(_hipsAtRest + Vec2{0, _hopHeight / _character->Scale().y});
  const bool tucked = IsTucked();
  const std::string animation = _character->AnimationName();
  if (tucked && animation == "09_fire/run") {
    _character->Loop("09_fire/leap");
    _dust->SetActive(false);
  }
  if (!tucked && animation == "09_fire/leap") {
    _character->Loop("09_fire/run");
    _dust->SetActive(true);
  }
}

bool Fire_Stage_2::IsTucked() const { return _hopHeight > kTuckedFrom * kHopHeight; }

void Fire_Stage_2::OnHit(Ref<Fire_Stage_2_Obstacle> obstacle) {
  Log::Info("Hit Hit");
  PlayAll({"fire_8_crash", "fire_8_{0}_scream", "fire_8_fire_rush", "fire_8_fire_attack"});
  Stop("fire_8_{0}_run_02");
  ShakeStage();
  _characterInput->SetEnabled(false);
  SetSpeed(0);
  Tween::PunchScale(obstacle, {0.1f, -0.1f}, 0.3f, 1, 1);
  _monster->Loop("scary");
  _monster->Child(0)->SetActive(true);
  _monster->Child(1)->SetActive(false);
  _dust->SetActive(false);
  Spawn(kAboveChild, _character->Position() + Vec3{0, 1, 0});
  Spawn(kAtObstacle, obstacle->Position() + Vec3{0, 0.3f, 0});
  if (_character->AnimationName() == "09_fire/hit") return;
  _character->Play("09_fire/hit").OnComplete(Then(&Self::GetUp));
}

// A shake that begins during another still ends where the stage rests.
void Fire_Stage_2::ShakeStage() {
  Tween::Kill(this);
  SetPosition(_restingPlace);
  Tween::ShakePosition(this, kShakeStrength, kShakeSeconds).OnComplete(Then([this] { SetPosition(_restingPlace); }));
}

void Fire_Stage_2::GetUp() {
  _monster->Loop("run");
  _monster->Child(0)->SetActive(false);
  _monster->Child(1)->SetActive(true);
  _dust->SetActive(true);
  if (_character->AnimationName() != "09_fire/run") _character->Loop("09_fire/run");
  _characterInput->SetEnabled(true);
  SetSpeed(1);
}

void Fire_Stage_2::Goal() {
  _monsterSmoke = _monster->Child(1);
  _monsterSmoke->SetParent(this);
  UISetter::Ggulung(_gauge->icon).OnComplete(Later(0.1f, [this] { _gauge->Out(); }));
  _runTween.SetTimeScale(0);
  _runSoundTween.SetTimeScale(0);
  Stop("fire_8_{0}_run_02");
  for (const auto& obstacle : _track->Obstacles<Fire_Stage_2_Obstacle>()) obstacle->Clear();
  _characterInput->SetEnabled(false);
  _characterCollider->SetEnabled(false);
  Tween::LocalMoveY(_character, kGoalLaneY, _CHA_MOVE_SPEED).SpeedBased().Linear();
  Tween::LocalMoveX(_exit, kExitRestX, _MOVE_SPEED).SpeedBased().Linear().OnComplete(Then(&Self::ReachExit));
}

// Into the doorway: no puff of dust is left behind on the floor. The smoke left where the monster ran stops
// rising as it walks on, its last puffs drifting away.
void Fire_Stage_2::ReachExit() {
  _track->SetSpeed(0);
  _dust->SetActive(false);
  UISetter::SetParticleEmission(_monsterSmoke, false);
  _runnerOrder = _character->Order();
  _character->SetOrder(_exit->Find<Renderer>("Wall")->Order() + 1);
  _isGoingOut = true;
  Tween::LocalMoveX(_character, kThroughDoorX, 2 * _CHA_MOVE_SPEED)
      .SpeedBased()
      .Linear()
      .OnComplete(Then(&Self::OnChildOut));
  Tween::LocalMoveX(_monster, kMonsterAtDoorX, _CHA_MOVE_SPEED)
      .SpeedBased()
      .Linear()
      .OnComplete(Then(&Self::OnMonsterAtDoor));
}

// The praise says what to do now that the child is out: it is heard whole even after the stage has ended.
void Fire_Stage_2::OnChildOut() {
  Play("fire_8_close", Then([] { Sound::Play("fire_8_ruwa_praise"); }));
  _character->SetActive(false);
  _exit->Find<Skeleton>("Door")->Play("close").OnComplete(Then([this] { UISetter::Ggulung(_exit); }));
}

void Fire_Stage_2::OnMonsterAtDoor() {
  PlayAll({"fire_8_fire_on", "fire_8_fire_angry"});
  _monster->Loop("angry");
  After(2, [this] {
    Stop("fire_8_fire");
    Clear();
  });
}

void Fire_Stage_2::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("tutorial", _tutorial);
  fields("handGuideDrag", _handGuideDrag);
  fields("prefabObstacle", prefabObstacle);
  fields("tutoObstacle", tutoObstacle);
}

}  // namespace Game::Wardling::Scripts::_09_Fire
