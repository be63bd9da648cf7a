#pragma once

#include <vector>

#include "game/chapters/sea/sea_stage_1_jellyfish.h"
#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class Tutorial;
}

namespace Game::Wardling::Scripts::_02_Sea {

// Out at sea: Mabu holds up his net and the child steers it over the jellyfish, twenty of them. Then Mabu flies the
// child out of the water.
class Sea_Stage_1 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;

 private:
  enum class Step { Tutorial, Game, Done };
  enum Effect { kCatchSparkle, kRescueSplash };

  static constexpr int kGoal = 20;
  static constexpr float kNetReach = 2.3f;  // from the hand on the handle up to the hoop

  void Init() override;
  void StartStep(Step step);
  void StartTutorial();
  void StartGame();
  void ArmNet();
  Routine RunRoutine();
  void EndGame();
  void Rescue();

  void OnPress();
  void OnRelease();
  void FollowNet();
  void CatchAll();
  void Catch(const Ref<Sea_Stage_1_JellyFish>& fish);
  void CatchTutorialFish();
  Ref<Skeleton> FlyingCopy(const Ref<Sea_Stage_1_JellyFish>& fish, Vec3 from);
  void MabuHit();

  Ref<Skeleton> mabu;
  Ref<Skeleton> _fishPrefab;
  Ref<Object> _rescue;
  EaseCurve _animationCurve;
  std::vector<Ref<Sea_Stage_1_JellyFish>> _fish;
  Ref<Skeleton> _rescueMabu, _rescueChar, _rescueSplash;
  Bone ikTargetBone, _netBone;
  Ref<UserInput> _netInput;
  bool isCheckCollision = false;
  Vec3 _netStartPos;
  int _hitCount = 0;
  Ref<Tutorial> _tutorial;
  Ref<Sea_Stage_1_JellyFish> _tutoFish;
  Ref<Object> _waitingChar;  // the friend at sea, until Mabu takes it up
  Vec3 _netStartPosTempTutoaial;
  bool isPlayNarr42 = false;
};

}  // namespace Game::Wardling::Scripts::_02_Sea
