#pragma once

#include <vector>

#include "game/chapters/fire/fire_stage_1_fire.h"
#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class BubbleQuiz;
class GamePopup;
class InOutObject;
class ShowTouchGuide;
}  // namespace Game::Wardling::Scripts::Common

namespace Game::Wardling::Scripts::_09_Fire {

// A fire in the room. Pull the extinguisher's pin and spray every flame out; wet a towel and hold it over the child's
// mouth and nose; then pick the way out, and the child walks through the door.
class Fire_Stage_1 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { Pin, Spray, WetTowel, TowelOn, WayOut };
  // Of `_particleList`.
  enum Effect { kBurst, kSplash, kTowelStars };
  using Self = Fire_Stage_1;

  void Init() override;
  void StartStep(Step step);
  void RunSoundRoutine();

  // extinguisher.cpp
  void ShowExtinguisher();
  void ArmPin();
  void TakePin();
  void DropPin();
  void PullPin(Ref<TouchDragObject> pin);
  void ThrowPinAway();
  void BringExtinguisher();
  void ArmNozzle();
  void KeepRuwaInView();
  void StartSpraying();
  void StopSpraying();
  void Spray();
  void AimJet();
  bool JetReachesChild(Vec2 aim) const;
  void CarryRuwa();
  void OnFrame() override;
  void OnFireDie(Ref<Fire_Stage_1_Fire> fire);
  void PutExtinguisherAway();

  // wet_towel.cpp
  void ShowTowelPopup();
  void OpenBottle();
  void TakeTool();
  void DropTool(Ref<TouchDragObject> tool);
  void MoveBottle(Ref<TouchDragObject> bottle);
  void Pour();
  void ThrowBottleAway();
  void OfferTowel();
  void ArmTowel();
  void MoveTowel(Ref<TouchDragObject> towel);
  void PutTowelOn();
  void OnLateFrame() override;

  // way_out.cpp
  void WidenView();
  void AskWayOut();
  void ChooseLift();
  void ChooseStairs();
  void PlayAnswerThenLesson(std::string_view voice);
  void WalkToDoor();
  void OpenDoor();
  void WalkOut();
  void HandleEvent(const AnimationEvent& event);

  Ref<ShowTouchGuide> _handGuideDrag;
  Ref<ShowTouchGuide> _handGuideTouch;
  Ref<Skeleton> _character;
  Ref<GamePopup> _extinguisherPopup;
  Ref<TouchDragObject> _extinguisherPin;
  Ref<Skeleton> _extinguisher;
  Bone _carryBone, _nozzleBone;  // of Ruwa's figure: what the nozzle moves, and the nozzle in her paw
  Ref<TouchDragObject> _nozzle;
  Ref<Collider> _collider;  // the target of the running step
  std::vector<Ref<Fire_Stage_1_Fire>> _fires;
  Ref<GamePopup> _towelPopup;
  Ref<InOutObject> _hand;
  Ref<Skeleton> _bottle;
  Ref<Skeleton> _towel;
  Ref<Object> _bottlePaw;  // Ruwa's, in the close-up
  Bone _bottleGrip;
  Ref<Skeleton> _ruwa;  // who brings the towel
  Vec3 _ruwaToTowel;    // in the world, while she carries it
  bool _ruwaCarries = false;
  int _waitingOrder = 0;  // the child's, behind the landing's wall
  Ref<BubbleQuiz> _quiz;  // of the lift and the stairs
  Tween _runSoundTween;
  int _clearCnt = 0;
  float _Move_Speed = 2;  // units a second
  bool _isPlay_Narr_Safe_111 = false;
};

}  // namespace Game::Wardling::Scripts::_09_Fire
