#pragma once

#include "game/chapters/quake/quake_stage.h"
#include "game/chapters/quake/quake_stage_3_collision.h"
#include "game/common/limited_random_controller.h"
#include "game/common/runner_track.h"
#include "game/common/show_touch_guide.h"
#include "game/common/tutorial.h"

namespace Game::Wardling::Scripts::_10_Quake {

// Forty seconds of running to the park. A tap on the target has Vuvu zap what lies in the way.
class Quake_Stage_3 : public QuakeStage {
 public:
  // The run starts at the second call: the narration has ended and the target is ready.
  void NextStep();
  void Describe(Fields& fields) override;

 private:
  enum class Step { RunUp, Run };
  static constexpr float _MOVE_SPEED = 4;  // units a second

  void Init() override;
  void OnDisable() override;
  void StartScrolling();
  void StartStep(Step step);
  void RunUp();
  void BringVuvu();
  void ShowZone();
  void OnZoneReady();
  void ShowTutorial();
  void Zap();
  void EndTutorial();
  void StartRun();
  void RunRoutine();
  Ref<Quake_Stage_3_Obstacle> PlaceObstacle(Quake_Stage_3_Obstacle::Type type);
  void OnHit(Ref<Quake_Stage_3_Obstacle> obstacle);
  void GetUp();
  void ApproachPark();
  void EnterPark();

  Ref<Tutorial> _tutorial;
  Ref<ShowTouchGuide> _handGuideTouch;
  Ref<Skeleton> _vuvu;
  Ref<Skeleton> _mum;  // runs to the park with the child, holding its hand
  Ref<Quake_Stage_3_Collision> _zone;
  Ref<RunnerTrack> _obstacleRoot;
  std::vector<Ref<Quake_Stage_3_Obstacle>> prefabObstacles;
  LimitedRandomController _idxController;
  int _nextStepCnt = 0;
};

}  // namespace Game::Wardling::Scripts::_10_Quake
