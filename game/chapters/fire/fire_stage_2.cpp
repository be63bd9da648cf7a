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
// How far behind an obstacle's foot, and how far to its side, the child hops it as he passes behind it. Less than a
// lane: what lies in the lane in front of the child's is drawn in front of him, and he runs on behind it.
constexpr float kOverObstacle = 0.9f;
constexpr float kBesideObstacle = 1.2f;
// An obstacle this close to the monster, in any lane, passes behind it; it thins away into the smoke on its way
// there, so that nothing is drawn across the monster's body or beside its face.
constexpr float kBesideMonster = 2.4f;
constexpr float kFadesFromMonster = 3.6f;
constexpr int kBehindMonster = 3;
// When the run is won, what lies this far behind the child, or ahead of him and still coming on while the rest fade,
// fades away quickly, as fast as he crosses lanes to the door's, and is gone by the time he is there; the rest pass
// behind him as they fade more slowly.
constexpr float kBehindOnTheWayOut = 2.4f;
constexpr float kAheadOnTheWayOut = 6;
constexpr float kFadesQuickly = 0.3f;

}  // namespace

void Fire_Stage_2::Init() {
  _restingPlace = Position();
  PlayAll({"bgm_fire_03", "fire_8_fire"});
  _character = ShowChild();
  PlayOnEvent(_character, "footstep", "fire_7_footstep");
  _characterCollider = _character->Find<BoxCollider>("Collider");
  _dust = _character->Find("08_mini_splash");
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

// Behind the child when further back, in front when nearer, while he crosses lanes too: he passes in front of it or
// behind it, never on it. Just behind an obstacle's foot he hops low with his knees tucked, still behind it. Once the
// run is won, all pass behind him.
void Fire_Stage_2::OnFrame() {
  const int order = _character->Order();
  const Vec3 at = _character->Position();
  const Vec3 monster = _monster->Position();
  const bool running = _characterCollider->IsEnabled();
  bool over = false;
  for (const auto& obstacle : _track->Obstacles<Fire_Stage_2_Obstacle>()) {
    const Vec3 foot = obstacle->Position();
    const bool overThis = foot.y < at.y && at.y - foot.y < kOverObstacle && std::abs(foot.x - at.x) < kBesideObstacle;
    over = over || overThis;
    if (running) obstacle->FadeInto(SeenBesideMonster(foot.x));
    if (std::abs(foot.x - monster.x) < kBesideMonster) {
      obstacle->SetOrder(_monster->Order() - kBehindMonster);
    } else {
      const bool behind = foot.y >= at.y || !running;
      obstacle->SetOrder(behind ? order - 2 : order + 1);
    }
  }
  // The tutorial's toy box, dodged, runs on past the monster the same way.
  const Ref<Skeleton> tutorial = tutoObstacle->Get<Skeleton>();
  tutorial->SetAlpha(std::min(tutorial->Alpha(), SeenBesideMonster(tutoObstacle->Position().x)));
  over = over && running;
  const std::string animation = _character->AnimationName();
  // In the air his feet kick up no dust.
  if (over && animation == "09_fire/run") {
    _character->Loop("09_fire/leap");
    _dust->SetActive(false);
  }
  if (!over && animation == "09_fire/leap") {
    _character->Loop("09_fire/run");
    _dust->SetActive(true);
  }
}

// Whole further off than kFadesFromMonster, gone by kBesideMonster.
float Fire_Stage_2::SeenBesideMonster(float x) const {
  const float fromMonster = std::abs(x - _monster->Position().x);
  return std::clamp((fromMonster - kBesideMonster) / (kFadesFromMonster - kBesideMonster), 0.f, 1.f);
}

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
  _monster->Child(1)->SetParent(this);
  UISetter::Ggulung(_gauge->icon).OnComplete(Later(0.1f, [this] { _gauge->Out(); }));
  _runTween.SetTimeScale(0);
  _runSoundTween.SetTimeScale(0);
  Stop("fire_8_{0}_run_02");
  for (const auto& obstacle : _track->Obstacles<Fire_Stage_2_Obstacle>()) {
    const float ahead = obstacle->Position().x - _character->Position().x;
    const bool inTheWay = ahead > -kBehindOnTheWayOut && ahead < kAheadOnTheWayOut;
    obstacle->Clear(inTheWay ? kFadesQuickly : 1);
  }
  _characterInput->SetEnabled(false);
  _characterCollider->SetEnabled(false);
  Tween::LocalMoveY(_character, kGoalLaneY, _CHA_MOVE_SPEED).SpeedBased().Linear();
  Tween::LocalMoveX(Find("BG/Exit"), kExitRestX, _MOVE_SPEED).SpeedBased().Linear().OnComplete(Then(&Self::ReachExit));
}

void Fire_Stage_2::ReachExit() {
  _track->SetSpeed(0);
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
  const Ref<Object> exit = Find("BG/Exit");
  exit->Find<Skeleton>("Door")->Play("close").OnComplete(Then([exit] { UISetter::Ggulung(exit); }));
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
