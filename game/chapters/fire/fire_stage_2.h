#pragma once

#include "game/chapters/fire/fire_stage_2_obstacle.h"
#include "game/common/game_stage.h"
#include "game/common/limited_random_controller.h"
#include "game/common/runner_track.h"
#include "platform/skeleton/bone.h"

namespace Game::Wardling::Scripts::Common {
class BackgroundScroller;
class Tutorial;
}  // namespace Game::Wardling::Scripts::Common

namespace Game::Wardling::Scripts::_09_Fire {

// Out through the smoky corridor, with the fire monster behind: drag the child up and down past what has fallen
// for thirty seconds of running, until the exit comes and its door shuts in the monster's face.
class Fire_Stage_2 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { Intro, Run };
  enum Effect { kAboveChild, kAtObstacle };
  using Self = Fire_Stage_2;
  static constexpr float _CHA_MOVE_SPEED = 4;  // units a second
  static constexpr float _MOVE_SPEED = 4;

  void Init() override;
  void StartStep(Step step);
  void RunUp();
  void BringMonster();
  void OnMonsterArrived();
  void BringTutorialObstacle();
  void ShowTutorial();
  void OnPress();
  void OnRelease();
  void OnDrag();
  void EndTutorial();
  void StartRun();
  void RunTimer();
  void RunRoutine();
  void RunSoundRoutine();
  void SetSpeed(float speed);
  void OnHit(Ref<Fire_Stage_2_Obstacle> obstacle);
  void ShakeStage();
  void GetUp();
  void Goal();
  void ReachExit();
  void OnChildOut();
  void OnMonsterAtDoor();
  void OnFrame() override;
  void Hop(float height);
  bool IsTucked() const;

  Ref<Tutorial> _tutorial;
  Ref<ShowTouchGuide> _handGuideDrag;
  Ref<Fire_Stage_2_Obstacle> prefabObstacle;
  Ref<Object> tutoObstacle;
  Ref<Skeleton> _character;
  Ref<BoxCollider> _characterCollider;
  Ref<Object> _dust;  // kicked up by his feet as he runs
  Bone _hips;
  Vec2 _hipsAtRest;
  float _hopHeight = 0;  // of his feet over the floor, in world units
  Ref<Skeleton> _tutorialBox;
  Ref<UserInput> _characterInput;
  Ref<Skeleton> _monster;
  Ref<Object> _monsterSmoke;  // left behind at the goal
  Ref<Object> _exit;
  bool _isGoingOut = false;  // in front of the exit's wall, until inside its doorway
  int _runnerOrder = 0;
  Ref<BackgroundScroller> _scrollerBack;
  Tween _runTween;
  Tween _runSoundTween;
  Ref<RunnerTrack> _track;
  LimitedRandomController _typeController;
  bool _isTutorialDone = false;  // read once, as the intro starts
  Vec3 _restingPlace;            // of the stage, which a hit shakes
};

}  // namespace Game::Wardling::Scripts::_09_Fire
