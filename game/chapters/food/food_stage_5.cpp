/*
 * Runs a side-scrolling game in which taps make the child jump, fresh food fills a gauge and
 * spoiled food makes the child sick. StartStep leads from the run-in, with a tutorial unless it is
 * done, to the run and then the win, driven by callbacks from voice lines, tweens and foods.
 * RunRoutine sends the foods, which report to OnHit. Jumping and sickness are separate flags that
 * ShowGait combines into one animation.
 */
#include "game/chapters/food/food_stage_5.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_06_Food {
namespace {

constexpr int kJumpTutorial = 1;
constexpr int kGroundLane = 0;
constexpr float kSickSeconds = 2;
constexpr Vec3 kChildsMiddle{0, 1.2f};

}  // namespace

void Food_Stage_5::Init() {
  _character = ShowChild();
  _characterCollider = _character->Get<Collider>();
  for (const char* event : {"footstep", "step"}) PlayOnEvent(_character, event, "poison_11_footstep");
  _scrollerBackFar = Find<BackgroundScroller>("BG/ScrollBackFar");
  _scrollerBackClose = Find<BackgroundScroller>("BG/ScrollBackClose");
  _scrollerBackFar->RunStart();
  _scrollerBackClose->RunStart();
  _gauge->SetIcon(_commonAtlas.GetSprite("gauge_heart"));
  _gauge->SetColor(Util::HexToColor("#00065e"), Util::HexToColor("#FF89DF"));
  _obstacleRoot = Find<RunnerTrack>("Obstacle");
  After(1, &Food_Stage_5::StartStep, Step::RunIn);
}

void Food_Stage_5::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::RunIn: return RunIn();
    case Step::Run: return GetReady();
    case Step::Win: return Win();
  }
}

// --- Run-in and tutorial ---

void Food_Stage_5::RunIn() {
  const Tween entrance = Tween::LocalMoveX(_character, -4.65f, 1).Linear();
  // With the tutorial done, the run waits for the voice line to end; otherwise the tutorial food
  // is sent when the child arrives, even if the line is still playing.
  if (IsTutorialDone(kJumpTutorial)) {
    Play("narr_safe_85", Then(&Food_Stage_5::StartStep, Step::Run));
  } else {
    Play("narr_safe_85");
    entrance.OnComplete(Then(&Food_Stage_5::TutorialRunRoutine));
  }
}

void Food_Stage_5::TutorialRunRoutine() {
  _targetArea = _character->Get<UserInput>();
  _targetArea->onPress.Add(Then(&Food_Stage_5::OnPress));
  _tutorialObstacle = PlaceFood(kGroundLane);
  _tutorialObstacle->TutorialInit(_characterCollider, Then(&Food_Stage_5::StopForTutorial));
}

void Food_Stage_5::StopForTutorial() {
  SetScrolling(0);
  _tutorial->Find("Root/Mask/Mask")->SetPosition(_character->Position() + kChildsMiddle);
  _tutorial->Find("Root/Mask/Mask_1")->SetPosition(_tutorialObstacle->Position());
  _tutorial->Show(Then([this] {
    _targetArea->SetEnabled(true);
    _handGuide->SetPosition(_character->Position() + kChildsMiddle);
    _handGuide->Play(0);
  }));
}

void Food_Stage_5::ResumeAfterTutorial() {
  SetScrolling(1);
  CloseTutorial(_tutorial, kJumpTutorial);
  // The pointer is cleared before the food moves on, so later taps only jump. The run starts once
  // this food is gone.
  std::exchange(_tutorialObstacle, nullptr)->TutorialReMove(Then(&Food_Stage_5::StartStep, Step::Run));
}

// --- The run ---

void Food_Stage_5::GetReady() {
  // No input area is set yet if the tutorial was skipped.
  if (_targetArea) _targetArea->SetEnabled(false);
  ShowReadyGo(Then(&Food_Stage_5::StartRunning));
}

void Food_Stage_5::StartRunning() {
  _gauge->In(MAX_COUNT);
  _gauge->fillSpeed = 0.2f;
  _targetArea = Find<UserInput>("TargetArea");
  _targetArea->onPress.Add(Then(&Food_Stage_5::OnPress));
  _targetArea->SetEnabled(true);
  RunRoutine();
  _obstacleRoot->Repeat({1, 1.5f}, Then(&Food_Stage_5::RunRoutine));
}

void Food_Stage_5::RunRoutine() {
  const auto food = PlaceFood(_obstacleRoot->NextLane());
  const bool isGood = _typeController.GetRandomLimited(0, 2) == 0;
  // _kind advances only for fresh food, so fresh kinds come as 0, 1, 2, 0, however many spoiled
  // ones lie between.
  food->Init(_characterCollider, isGood ? _kind++ % Food_Stage_5_Obstacle::kKinds : Food_Stage_5_Obstacle::kBad);
}

Ref<Food_Stage_5_Obstacle> Food_Stage_5::PlaceFood(int lane) {
  const auto food = _obstacleRoot->Place(_prefabObstacle, lane);
  food->hitCallback = Then(&Food_Stage_5::OnHit);
  return food;
}

void Food_Stage_5::OnPress() {
  // In the tutorial one tap both releases the waiting food and makes the child jump.
  if (_tutorialObstacle) ResumeAfterTutorial();
  if (!_isJump) Jump();
  Spawn(kTap, InputManager::Instance().GetInputWorldPosition2d());
}

void Food_Stage_5::Jump() {
  _isJump = true;
  Play("poison_11_jump");
  ShowGait();
  // The jump ends where it began, and _isJump blocks another for its 1.1 seconds.
  Tween::LocalJump(_character, _character->LocalPosition(), 2.2f, 1.1f).Linear().OnComplete(Then([this] {
    _isJump = false;
    ShowGait();
  }));
}

void Food_Stage_5::OnHit(int kind) {
  const bool isBad = kind == Food_Stage_5_Obstacle::kBad;
  // Effects are spawned under the character, so the previous one is removed before the next.
  if (const auto lastEffect = _character->Child(0)) lastEffect->Destroy();
  Spawn(isBad ? kBadFood : kGoodFood, _character->Position() + Vec3{0.5f, 2.2f}, _character);
  if (isBad) {
    // Another spoiled food restarts the two seconds instead of adding to them.
    _collisionTime = kSickSeconds;
    _isCollision = true;
    PlayAll({"poison_11_get_food_bad", "poison_11_{0}_bad"});
    return;
  }
  // _isCollision is left set, because OnFrame needs it to run once more, clear it and bring back
  // the healthy gait.
  _collisionTime = 0;
  PlayAll({"poison_11_get_food", "poison_11_{0}_good"});
  if (!InStep(Step::Run)) return;
  _gauge->Score(static_cast<float>(++_clearCnt));
  if (_clearCnt == MAX_COUNT) StartStep(Step::Win);
}

void Food_Stage_5::OnFrame() {
  if (!_isCollision) return;
  _collisionTime -= Time::Delta();
  _isCollision = _collisionTime > 0;
  ShowGait();
}

void Food_Stage_5::ShowGait() {
  // A sick child in the air gets jump_02, a healthy one on the ground walk_01.
  UISetter::SetDifferentAnimation(
      _character, Format("06_food_safety/{0}_0{1}", _isJump ? "jump" : "walk", _isCollision ? 2 : 1), true);
}

void Food_Stage_5::SetScrolling(float timeScale) {
  _scrollerBackFar->SetTimeScale(timeScale);
  _scrollerBackClose->SetTimeScale(timeScale);
}

// --- The win ---

void Food_Stage_5::Win() {
  // No new food, tap or hit may follow the tenth catch. The foods left over fade for one second
  // and then stop, just when ZoomOnChild stops the backgrounds.
  _obstacleRoot->StopRepeating();
  _targetArea->SetEnabled(false);
  _characterCollider->SetEnabled(false);
  for (const auto& food : _obstacleRoot->Obstacles<Food_Stage_5_Obstacle>()) food->Clear(0);
  After(1, &Food_Stage_5::ZoomOnChild);
}

void Food_Stage_5::ZoomOnChild() {
  SetScrolling(0);
  _gauge->Out();
  // The walk takes 1.5 seconds, and the zoom waits 1 and takes 0.5, so both end together before
  // Celebrate.
  Tween::MoveX(_character, 0, 1.5f);
  Tween::Move(this, {0, 1.4f}, 0.5f).Linear().Delay(1);
  Tween::Scale(this, 1.7f, 0.5f).Linear().Delay(1).OnComplete(Then(&Food_Stage_5::Celebrate));
}

void Food_Stage_5::Celebrate() {
  Play("poison_11_particle");
  Spawn(kCelebration);
  _character->Loop("06_food_safety/happy");
  Play("poison_11_{0}_joy", Playing("narr_safe_86", Later(0.3f, &GameStage::Clear)));
}

void Food_Stage_5::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("tutorial", _tutorial);
  fields("commonAtlas", _commonAtlas);
  fields("prefabObstacle", _prefabObstacle);
}

}  // namespace Game::Wardling::Scripts::_06_Food
