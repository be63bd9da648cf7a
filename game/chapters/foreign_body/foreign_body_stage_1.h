#pragma once

#include <vector>

#include "game/chapters/foreign_body/foreign_body_popup.h"
#include "game/chapters/foreign_body/foreign_body_stage_1_character.h"
#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

// First aid for choking: back blows, then belly presses until the brick flies out, then a cup of water.
class ForeignBody_Stage_1 : public GameStage {
 private:
  using Self = ForeignBody_Stage_1;
  enum class Step { Instruction, BackBlows, BellyPresses, Water };
  enum Effect { kPressEffect, kBlowEffect };

  void Init() override;
  void OnFrame() override;
  void StartStep(Step step);
  void HeroHandleEvent(const AnimationEvent& event);
  void CharacterHandleEvent(const AnimationEvent& event);
  void OnPress(const Ref<UserInput>& input);

  void OpenCloseUp();
  void ShowBackPoints();
  void ArmBackPoints();
  // The places on her back, and Mabu's arm hovering while they wait for a touch.
  void EnableBackPoints(bool enabled);
  void BreatheArm();
  void BendWrist();
  void ReachFor(const Ref<UserInput>& point);
  // Turns the arm at the shoulder, the glove at the wrist with it.
  Tween SwingArm(float degrees, float seconds);
  void GiveTwoBlows(Vec3 place);
  void LandBlow(Vec3 place);
  void CountBackPoint();
  // Mabu's far upper arm, from his shoulder to his elbow on her, wherever he stands; its forearm is drawn on her.
  void HoldChest();
  void LaySleeve(const Ref<Object>& sleeve, Vec3 from, Vec3 to);

  void StandBehindChild();
  void ShowGauge();
  void ArmBelly();
  void PressBelly();
  void AfterBellyPress();

  void LetGo();
  void FlyOff();
  void OfferCup();
  void ArmCup();
  void TakeCup();
  void OnRelease();
  void OnDrag();
  void Drink();
  void PutCupAway();
  // Mabu's hands stay on the cup while it is carried to her, and he comes along as far as his arms do not reach.
  void CarryCup();
  void HoldBackOnArrival();

  Ref<Skeleton> _heorMabu;
  Ref<Skeleton> _character;
  Ref<ForeignBody_Stage_1_Character> _body;
  Ref<Object> _hug;  // Mabu's hands round her tummy, over the place to press
  Ref<ForeignBody_Popup> _popup;
  Ref<Skeleton> _characterBack;
  Ref<Skeleton> _mabuBeside;  // in the close-up
  Ref<Object> _hand;          // his near arm, which strikes the back
  Ref<Object> _glove;         // on it, turning at the wrist
  bool _armWaiting = false;   // hovering between places
  float _armWaitSeconds = 0;
  Ref<Object> _farArm;                     // his other arm, round her, to the elbow; its forearm is drawn on her
  platform::Bone _farShoulder, _farElbow;  // where that arm runs from and bends
  Ref<Object> _hand_1;                     // brings the cup
  Ref<TouchDragObject> _cup;
  Ref<Skeleton> _cupMabu;
  platform::Bone _cupNet;  // where his hands hold the cup
  Vec2 _cupNetRest;
  Vec3 _cupMabuHome;
  Vec3 _cupFromNet;                    // from where his hands hold it to the cup's own place
  bool _cupCarried = false;            // in his hands, or going back to them
  bool _cupArriving = false;           // while he comes in with it, until it can be taken
  float _cupArmReach = 0;              // how far his hands go from his chest before he comes along
  std::vector<Ref<UserInput>> _touch;  // on the back
  Ref<UserInput> _touch_1;             // on the belly
  int _touchCnt = 0;                   // in the present step
};

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
