#pragma once

#include <array>
#include <vector>

#include "game/chapters/teeth/teeth_stage_3_obstacle.h"
#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class BackgroundScroller;
class Tutorial;
}  // namespace Game::Wardling::Scripts::Common

namespace Game::Wardling::Scripts::_03_Teeth {

// The flight to the dentist: the hero is steered up and down past birds and whatever stands up from the ground, and
// a held finger flies faster. After twenty seconds the dentist comes into sight.
class Teeth_Stage_3 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  using Self = Teeth_Stage_3;
  enum class Step { Tutorial, Flight };
  enum Effect { kHitEffect };

  static constexpr int kTutorial = 0;

  void Init() override;
  void StartStep(Step step);

  void StartTutorial();
  void ShowTutorial();
  void FinishTutorial();

  void StartFlight();
  void GetSet();
  void RunRoutine();
  int NextTemplate();
  void RunTimer();
  void EndFlight();
  void Land();

  void OnPress();
  void OnDrag();
  void OnRelease();
  void SetSpeed(float speed);
  void OnHit();

  Ref<Tutorial> _tutorial;
  std::vector<Ref<Teeth_Stage_3_Obstacle>> _obstacles;  // the templates: flocks first, then the others
  Ref<Object> _speedParticle;
  // The sky, then the near clouds, which pass faster.
  std::array<Ref<BackgroundScroller>, 2> _scrollers;
  Ref<Skeleton> _hero;
  Ref<Collider> _heroCollider;
  Ref<UserInput> _heroInput;
  Ref<Object> _obstacleRoot;
  float _timeScale = 1;
  Tween _timerTween;
  Ref<Object> _dentist;
  Ref<Object> _tutoBird;
  bool isStartPlayNarr = false;
  bool _isFlying = false;  // from the first spawn to the end of the timer
  int _birdCreatCnt = 0;
  int sameType = 0;  // flocks less other obstacles, in a row
  Tween _runTween;
};

}  // namespace Game::Wardling::Scripts::_03_Teeth
