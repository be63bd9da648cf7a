#pragma once

#include <string_view>
#include <vector>

#include "game/chapters/foreign_body/foreign_body_popup.h"
#include "game/chapters/foreign_body/foreign_body_slame.h"
#include "game/common/game_stage.h"
#include "game/common/scratch.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

// Slime in the eyes and a bead up the nose: rinse each eye, give drops, blow the bead out and soothe the sore rim.
// "Left" and "right" are the screen's.
class ForeignBody_Stage_2 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  using Self = ForeignBody_Stage_2;
  using Slimes = std::vector<Ref<ForeignBody_Slame>>;
  enum class Step { RightEye, LeftEye, Drops, Pump, Cream };
  enum Effect {
    kRinseOfPinky,
    kRinseOfElon,
    kSlimeLands,
    kDropLands,
    kDropsDone,
    kNoseCleared,
    kCreamDone = 7,
    kPumpPressed,
    kDropFalls,
    kPumpPuff,
  };

  void Init() override;
  void OnFrame() override;
  void StartStep(Step step);
  void ArmTool(const Ref<TouchDragObject>& tool);
  void OnPress(const Ref<TouchDragObject>& input);
  void OnRelease();
  void PickUp(const Ref<TouchDragObject>& tool, std::string_view handOutKey);
  void TurnRound(const Ref<TouchDragObject>& tool, bool facingRight);
  void FollowMabu();

  // eye_wash.cpp
  void PrepareWash();
  Slimes StickSlimes(const Ref<Object>& eye, std::string_view side);
  const Slimes& CurrentSlimes() const { return InStep(Step::LeftEye) ? _slime_l : _slime_r; }
  void BeginRightEye();
  void OfferHose();
  void BeginLeftEye();
  void SetSpraying(bool spraying);
  void Rinse();
  void WashOff(int index, const Ref<Object>& blob);
  void LandInPlate(const Ref<Object>& blob, const Ref<Object>& place);
  void FinishRightEye();
  void FinishLeftEye();

  // eye_drops.cpp
  void OfferDropper();
  void OpenDropper();
  void AimDropper();
  void Squeeze(bool left);
  void CheckEyeDrop(bool left);
  void Soothe(bool left, int drops);
  void FinishDrops();
  void CallDoctor();
  void NoticeNose();

  // nose_care.cpp
  void ShowNose();
  void BringPump();
  void ArmPump();
  void Pump();
  void AfterBlow();
  void OfferCream();
  void DipSwab();
  void TakeSwab();
  void ArmSwab();
  void FollowDoctorHands();
  void OnScrachComplete();
  void AdmireNose();
  void Rejoice();

  Ref<Skeleton> elonTearR, elonTearFlowR, elonTearL, elonTearFlowL;
  Ref<Skeleton> pinkyTearR, pinkyTearFlowR, pinkyTearL, pinkyTearFlowL;

  Ref<Skeleton> _character;
  Ref<Skeleton> _mabu;       // hovers beside the face and holds the cup and the drops in his near hand
  platform::Bone _mabuHand;  // where that hand goes
  Vec3 _mabuRest, _mabuAt, _mabuHandAt;
  Vec2 _mabuHandRest;
  float _mabuSide = 1;  // 1 while he is on the right of what he holds, -1 on its left, and between as he turns
  Ref<Object> _eye_r, _eye_l;
  Ref<BoxCollider> _eye_r_collider, _eye_l_collider;  // for the spray, and later for the dropper
  Ref<InOutObject> _hand;
  int _clearCnt = 0;  // blobs washed off this eye, or presses of the pump

  Slimes _slime_r, _slime_l;
  Ref<Skeleton> _characterTear_r, _characterTearFlow_r, _characterTear_l, _characterTearFlow_l;
  Ref<InOutObject> _plate;
  Ref<Skeleton> _plateWater;
  Ref<TouchDragObject> _hose;
  Ref<BoxCollider> _hoseSprayCollider;
  bool _hoseGrap = false;
  bool _isCollision = false;  // the spray is on the eye
  float _collisionTime = 0;   // for how many seconds it has been

  Ref<TouchDragObject> _eyeDrop;
  Ref<BoxCollider> _eyeDropCollider;
  bool _eyeDropGrap = false;
  bool _isEyeDropCollision_r = false, _isEyeDropCollision_l = false;  // held over an eye that needs more
  int _dropCnt_r = 0, _dropCnt_l = 0;

  Ref<Skeleton> _doctor;  // in the room; in the close-up she is the pump's
  Ref<ForeignBody_Popup> _popup;
  Ref<TouchDragObject> _airTank;
  Ref<Skeleton> _noseBack, _noseFront;  // the bead and the pump's tip lie between them
  Ref<TouchDragObject> _swap;
  // The doctor's near hand keeps to the swab, leaning her a little towards the child when it is far, and her far hand
  // to the tray.
  Ref<Skeleton> _swabArm;
  platform::Bone _swabNet, _trayNet;
  platform::Bone _swabGripLow, _swabGripEnd, _swabElbow, _swabWrist;  // found once, as she starts to follow the swab
  Vec3 _swabHandLag, _doctorPlace;
  bool _swabHandSet = false, _swabHeld = false;
  float _doctorLean = 0;
  Ref<Skeleton> _vaseline;
  Ref<Scratch> _scratch;
};

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
