#pragma once

#include "game/chapters/food/food_stage_5_obstacle.h"
#include "game/common/background_scroller.h"
#include "game/common/game_stage.h"
#include "game/common/runner_track.h"
#include "game/common/tutorial.h"

namespace Game::Wardling::Scripts::_06_Food {

// The run through the market: the child catches fresh food, and jumps over what is spoiled.
class Food_Stage_5 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { RunIn, Run, Win };
  enum Effect { kTap, kGoodFood, kBadFood, kCelebration };

  static constexpr int MAX_COUNT = 10;

  void Init() override;
  void StartStep(Step step);

  void RunIn();
  void TutorialRunRoutine();
  void StopForTutorial();
  void ResumeAfterTutorial();

  void GetReady();
  void StartRunning();
  void RunRoutine();
  Ref<Food_Stage_5_Obstacle> PlaceFood(int lane);
  void OnPress();
  void Jump();
  void OnHit(int kind);
  void OnFrame() override;
  void ShowGait();
  void SetScrolling(float timeScale);

  void Win();
  void ZoomOnChild();
  void Celebrate();

  Ref<Tutorial> _tutorial;
  Atlas _commonAtlas;
  Ref<Food_Stage_5_Obstacle> _prefabObstacle;
  Ref<Skeleton> _character;
  Ref<Collider> _characterCollider;
  Ref<UserInput> _targetArea;  // the child in the tutorial, then the whole screen
  Ref<BackgroundScroller> _scrollerBackFar;
  Ref<BackgroundScroller> _scrollerBackClose;
  Ref<RunnerTrack> _obstacleRoot;
  Ref<Food_Stage_5_Obstacle> _tutorialObstacle;  // until the first tap
  LimitedRandomController _typeController;
  bool _isJump = false;
  bool _isCollision = false;  // the child feels sick
  float _collisionTime = 0;   // for so many seconds more
  int _clearCnt = 0;
  int _kind = 0;  // fresh foods sent
};

}  // namespace Game::Wardling::Scripts::_06_Food
