/*
 * Runs the flight to the dentist: the child steers the hero by finger past obstacles that come in
 * from the right, until the time is up and he lands. Init enters the tutorial, or the flight at
 * once if the tutorial was done before, and FinishTutorial leads on to the same flight. There
 * RunRoutine makes an obstacle and sets the timer for its own next run, while RunTimer fills the
 * gauge and ends in EndFlight and Land. They share _timeScale, which SetSpeed hands to the
 * scenery, the spawn timer and the obstacles in flight; _isFlying keeps the finger from changing
 * it outside the flight.
 */
#include "game/chapters/teeth/teeth_stage_3.h"

#include <algorithm>
#include <array>

#include "game/common/background_scroller.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

constexpr std::array kSpawnIntervals{2.f, 2.5f, 3.f};
// The order of _obstacles matters: templates 0 to 2 are the flocks, and the other kind follows.
constexpr int kLastFlockTemplate = 2;
constexpr int kStreak = 3;  // in a row of one kind, then the other kind comes
constexpr float kEntryX = 10;
constexpr float kGroundY = -4.8f;
constexpr float kLowFlockY = -1.3f;
constexpr float kHighFlockY = 1.3f;
constexpr float kFlockBelowTop = 2.3f;
constexpr float kFlightSeconds = 20;
constexpr size_t kNearClouds = 1;  // of the scrollers

// Far enough in from the left that he is clear of the back button at every shape of screen.
constexpr float kHeroX = -3.4f;
constexpr Vec3 kHeroAfterTutorial{kHeroX, -0.84f};
// How far below the top of the screen the finger's reach ends in the flight, so that the whole figure, the rider's
// hair too, stays under the back button and the timer.
constexpr float kBelowTheControls = 1.25f;
constexpr float kTutorialPassY = 0.7f;
constexpr float kTutorialBirdStopX = -0.13f;
constexpr float kTutorialBirdExitX = -9.7f;
constexpr float kTutorialBirdSpeed = 4;
constexpr float kTutorialBirdClear = 2;  // how far to his left the bird is before he comes down
constexpr float kGlideDown = 0.6f;

// Time scales for the world, not for the hero. The first also holds after the finger lets go, so
// the flight does not drop back to a slower pace.
constexpr float kHeld = 1.1f;
constexpr float kDragged = 1.5f;

constexpr Vec3 kHeroBeforeLanding{kHeroX, -0.5f};
constexpr float kDentistSpeed = 9;
constexpr Vec3 kHeroLanded{-1.4f, -2.3f};
constexpr float kViewDownBy = 4.6f;

}  // namespace

void Teeth_Stage_3::Init() {
  Play("bgm_tooth_02");
  _scrollers = {Find<BackgroundScroller>("BG/ScrollBack"), Find<BackgroundScroller>("BG/ScrollNear")};
  for (const auto& scroller : _scrollers) scroller->RunStart();
  _hero = Find<Skeleton>("Hero");
  ShowChild("Hero/Seat/{0}")->Loop("ride");
  _heroCollider = _hero->Get<Collider>();
  _heroInput = _hero->Get<UserInput>();
  _obstacleRoot = Find("Obstacle");
  _dentist = Find("BG/Dentist");
  _tutoBird = Find("TutoBird_1");
  _heroInput->onDrag.Add(Then(&Self::OnDrag));
  _heroInput->onPress.Add(Then(&Self::OnPress));
  _heroInput->onRelease.Add(Then(&Self::OnRelease));
  // The choice is made here, before the second's wait, and not when the step starts.
  After(1, &Self::StartStep, IsTutorialDone(kTutorial) ? Step::Flight : Step::Tutorial);
}

void Teeth_Stage_3::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Tutorial: return StartTutorial();
    case Step::Flight: return StartFlight();
  }
}

// --- The tutorial: up and over the first bird ---

void Teeth_Stage_3::StartTutorial() {
  Tween::LocalMoveX(_hero, kHeroX, 1).Linear();
  Play("narr_safe_17");
  // Tells StartFlight that the line has been heard and the hero has flown in, so that neither is
  // repeated.
  isStartPlayNarr = true;
  _heroInput->allowDown = false;
  _heroInput->SetEnabled(false);
  After(0, [this] {
    _tutoBird->SetActive(true);
    Tween::MoveX(_tutoBird, kTutorialBirdStopX, kTutorialBirdSpeed).SpeedBased().Linear().OnComplete(Then([this] {
      _tutorial->Show(Then(&Self::ShowTutorial));
    }));
  });
}

void Teeth_Stage_3::ShowTutorial() {
  // Keeps the finger within the tutorial's area; StartFlight lifts this with an empty boundary.
  InputManager::Instance().SetMovableBoundary(Find<BoxCollider>("TutoBoundary"));
  _heroInput->SetEnabled(true);
  _handGuide->Play(0);
}

// Up at the top there is only just room for him; once the bird is past beneath him he glides back down to where
// the flight starts, so that he is there already when the bird has gone.
void Teeth_Stage_3::FinishTutorial() {
  UISetter::SetDifferentAnimation(_hero, "03_teeth/fly_side", true);
  // OnDrag calls this method as soon as he is above the pass height, so the input goes off to keep
  // further drags from finishing the tutorial again. RunTimer turns it back on.
  _heroInput->SetEnabled(false);
  CloseTutorial(_tutorial, kTutorial);
  // Seconds until the bird is 2 to his left. From its stop at -0.13 that is (-0.13 + 5.4) / 4,
  // about 1.3; with the glide he is down after about 1.9, while the bird needs about 2.4 to leave.
  // A bird already past would give a negative time, which is cut to zero below.
  const float birdPast = (_tutoBird->Position().x - (kHeroX - kTutorialBirdClear)) / kTutorialBirdSpeed;
  After(std::max(birdPast, 0.f), [this] { Tween::Move(_hero, kHeroAfterTutorial, kGlideDown).Ease(Ease::InOutQuad); });
  Tween::MoveX(_tutoBird, kTutorialBirdExitX, kTutorialBirdSpeed).SpeedBased().Linear().OnComplete(Then([this] {
    _tutoBird->SetActive(false);
    // He is normally there already; this closes what gap is left before the flight starts.
    UISetter::ObjectDirectMove(_hero, kHeroAfterTutorial, 0.3f).OnComplete(Then(&Self::StartStep, Step::Flight));
  }));
}

// --- The flight ---

void Teeth_Stage_3::StartFlight() {
  InputManager::Instance().SetMovableBoundary({});
  _heroInput->allowDown = true;
  _heroInput->addBannerHeight = true;
  _heroInput->customPaddingTop = kBelowTheControls;
  _heroInput->RefreshColliderData();
  if (isStartPlayNarr) return GetSet();
  Tween::LocalMoveX(_hero, kHeroX, 1).Linear();
  Play("narr_safe_17", Then(&Self::GetSet));
}

void Teeth_Stage_3::GetSet() {
  ShowReadyGo(Then([this] {
    // Obstacles and clock start together, and only once the gauge has come in.
    _gauge->In(1, Then([this] {
                 RunRoutine();
                 RunTimer();
               }));
  }));
}

// Three of a kind in a row, counted net, bring the other kind.
int Teeth_Stage_3::NextTemplate() {
  const int last = static_cast<int>(_obstacles.size()) - 1;
  int a = Random::Range(0, last + 1);
  sameType += a <= 1 ? 1 : -1;
  if (sameType == -kStreak) {
    sameType = 0;
    a = Random::Range(0, kLastFlockTemplate + 1);
  } else if (sameType == kStreak) {
    sameType = 0;
    // Needs at least one template beyond the flocks; with four in the list this can only give 3.
    a = Random::Range(kLastFlockTemplate + 1, last + 1);
  }
  return a;
}

void Teeth_Stage_3::RunRoutine() {
  _isFlying = true;
  const int a = NextTemplate();
  // The counter moves only for flocks, since the first test fails for the rest, so the sound comes
  // with every third flock.
  if (a <= kLastFlockTemplate && ++_birdCreatCnt % 3 == 0) Play("tooth_9_birds_in");
  const Ref<Teeth_Stage_3_Obstacle> obstacle = Instantiate(_obstacles.at(a), _obstacleRoot);
  float y = kGroundY;
  if (obstacle->type == Teeth_Stage_3_Obstacle::kFlock) {
    // Out of 100 flocks about 30 fly low, 52 or 53 near the top of the screen and 17 or 18 at the
    // fixed high line. Anything that is not a flock stays on the ground.
    if (Random::Range(0, 100) < 30) {
      y = kLowFlockY;
    } else {
      y = Random::Range(0, 4) != 0 ? ResolutionManager::Instance().GameRealSize().y - kFlockBelowTop : kHighFlockY;
    }
    for (const auto& bird : obstacle->GetAllInChildren<Skeleton>(Search::All))
      bird->Loop("idle").SetTime(Random::Range(0.f, 1.f));
  }
  obstacle->SetPosition({kEntryX, y});
  obstacle->SetActive(true);
  obstacle->Init(_heroCollider);
  obstacle->hitCallback = Then(&Self::OnHit);
  // SetSpeed reaches only the obstacles that exist when it is called, so a new one has to be given
  // the current speed here.
  obstacle->SetTimeScale(_timeScale);
  const float interval = Util::OneOf(kSpawnIntervals);
  // The wait shrinks as the world speeds up: 2 seconds at scale 1.5 pass in about 1.3, which keeps
  // the gaps between obstacles much the same. At scale 0, after a hit, no new one comes.
  _runTween = Tween::Timer(this, interval, Then(&Self::RunRoutine)).SetTimeScale(_timeScale);
}

// The timer keeps real time whatever the speed.
void Teeth_Stage_3::RunTimer() {
  _heroInput->SetEnabled(true);
  _timerTween = Tween::Value(this, 0, 1, kFlightSeconds, [this](float share) { _gauge->SetGauge(share); })
                    .Linear()
                    .OnComplete(Then(&Self::EndFlight));
}

void Teeth_Stage_3::EndFlight() {
  // Cleared first, so that a finger still on the screen can no longer change the speed.
  _isFlying = false;
  UISetter::Ggulung(_gauge->icon).OnComplete(Later(0.1f, [this] { _gauge->Out(); }));
  for (const auto& skeleton : _obstacleRoot->GetAllInChildren<Skeleton>()) UISetter::DoFadeSpine(skeleton, 1, 0, 1);
  for (const auto& sprite : _obstacleRoot->GetAllInChildren<SpriteRenderer>()) Tween::Fade(sprite, 0, 1);
  for (const auto& cloud : _scrollers[kNearClouds]->GetAllInChildren<SpriteRenderer>()) Tween::Fade(cloud, 0, 1);
  // Ends the chain of RunRoutine calls, each of which would otherwise set up the next.
  _runTween.Kill();
  UISetter::ObjectDirectMove(_hero, kHeroBeforeLanding, 1).OnComplete(Then([this] { _hero->SetRotation(0); }));
  _hero->Loop("03_teeth/fly_idle");
  _heroInput->SetEnabled(false);
  // The obstacles are still there while they fade; a hit now would run OnHit, which stops the
  // world and turns the input back on.
  _heroCollider->SetEnabled(false);
  _speedParticle->SetActive(false);
  SetSpeed(kDragged);
  // Speed based, so the time to landing depends on how far off the dentist stands: 18 units would
  // take 2 seconds.
  Tween::MoveX(_dentist, 0, kDentistSpeed).SpeedBased().Linear().OnComplete(Then(&Self::Land));
}

void Teeth_Stage_3::Land() {
  PlayAll({"tooth_9_mabu_land", "tooth_9_bob_hurry"});
  for (const auto& scroller : _scrollers) scroller->SetTimeScale(0);
  // He turns round only if the landing place at -1.4 lies to his left; the turn is undone once he
  // is down.
  if (_hero->Position().x > -1.3f) _hero->SetTurn(180);
  _hero->Loop("03_teeth/fly_side");
  // The scenery moves up while he comes down, which looks like the view sinking to the ground.
  Tween::MoveY(Find("BG"), kViewDownBy, 1).Ease(Ease::InCubic);
  Tween::Move(_hero, kHeroLanded, 1).Ease(Ease::InCubic);
  Tween::Scale(_hero, 1.5f, 1).Ease(Ease::InCubic).OnComplete(Then([this] {
    _hero->Loop("03_teeth/fly_idle");
    _hero->SetRotation(0);
    _hero->SetTurn(0);
    ClearAfter(1);
  }));
}

// --- The finger ---

void Teeth_Stage_3::OnPress() {
  if (InStep(Step::Tutorial)) {
    UISetter::SetDifferentAnimation(_hero, "03_teeth/fly_side", true);
    _handGuide->Pause();
    return;
  }
  UISetter::SetDifferentAnimation(_hero, "03_teeth/fly_side", true);
  _speedParticle->SetActive(true);
  // Before the first obstacle the touch changes only his pose and the particles.
  if (_isFlying) SetSpeed(kHeld);
}

void Teeth_Stage_3::OnDrag() {
  if (InStep(Step::Tutorial)) {
    UISetter::SetDifferentAnimation(_hero, "03_teeth/fly_speed", true);
    if (_hero->Position().y > kTutorialPassY) FinishTutorial();
    return;
  }
  UISetter::SetDifferentAnimation(_hero, "03_teeth/fly_speed", true);
  if (!_isFlying) return;
  // Drags keep coming while the finger moves, so the sounds play only on the change to this speed.
  // Comparing floats exactly works because SetSpeed stores the constant itself.
  if (_timeScale != kDragged) PlayAll({"tooth_9_mabu_fly", "tooth_9_mabu_speed"});
  SetSpeed(kDragged);
}

void Teeth_Stage_3::OnRelease() {
  UISetter::SetDifferentAnimation(_hero, "03_teeth/fly_idle", true);
  if (InStep(Step::Tutorial)) return _handGuide->Play(kNextHint);
  _speedParticle->SetActive(false);
  if (_isFlying) SetSpeed(kHeld);
}

void Teeth_Stage_3::SetSpeed(float speed) {
  _timeScale = speed;
  for (const auto& scroller : _scrollers) scroller->SetTimeScale(speed);
  // This also rescales the wait that is already under way, not just the next one.
  _runTween.SetTimeScale(speed);
  for (const auto& obstacle : _obstacleRoot->GetAllInChildren<Teeth_Stage_3_Obstacle>()) obstacle->SetTimeScale(speed);
}

// Everything stands still while the hero gets over the bump; the timer waits too.
void Teeth_Stage_3::OnHit() {
  // Off before the stop, since a press or drag during the bump would set the world moving again.
  _heroInput->SetEnabled(false);
  _speedParticle->SetActive(false);
  SetSpeed(0);
  // SetSpeed does not touch this timer, so it has to be paused and resumed by hand.
  _timerTween.Pause();
  PlayAll({"tooth_9_mabu_surprise", "tooth_9_mabu_crash"});
  Spawn(kHitEffect, _hero->Position() + Vec3{0, 1});
  _hero->Play("03_teeth/fly_hit").OnComplete(Then([this] {
    _hero->Loop("03_teeth/fly_idle");
    _heroInput->SetEnabled(true);
    // Gives the held speed whatever it was before the hit; the next drag brings the faster one
    // back.
    SetSpeed(kHeld);
    _timerTween.Resume();
  }));
}

void Teeth_Stage_3::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("tutorial", _tutorial);
  fields("obstacles", _obstacles);
  fields("speedParticle", _speedParticle);
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
