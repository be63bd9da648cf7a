#pragma once

#include <vector>

#include "game/chapters/shock/shock_stage_2_water.h"
#include "game/common/game_stage.h"
#include "platform/physics/collider.h"

namespace Game::Wardling::Scripts::Common {
class GamePopup;
class StickerBar;
}  // namespace Game::Wardling::Scripts::Common

namespace Game::Wardling::Scripts::_08_Shock {

// A plug sparks in a wet room. The key opens the switch box, five switches turn the power off, rubber gloves go on
// Ruwa's hands, a dry stick knocks the plug away, and the mop dries the floor.
class Shock_Stage_2 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  using Self = Shock_Stage_2;
  enum class Step { Switches, Gloves, Stick, Mop };
  enum Effect { kSmoke, kGloveSparkle, kCelebration = 3, kPress };

  void Init() override;
  void StartStep(Step step);
  void RuwaHandleEvent(const AnimationEvent& event);
  void OnPress(const Ref<TouchDragObject>& input);
  void OnRelease(const Ref<TouchDragObject>& input);
  void OnDrag(const Ref<TouchDragObject>& input);

  // switches.cpp
  void RunIn();
  void AskForKey();
  void OfferKey();
  void ArmKey();
  void TakeKey();
  void DropKey();
  void MoveKey();
  void TurnKey();
  void OpenCover();
  void ArmSwitches();
  void OnUserInputPress(const Ref<UserInput>& input);
  void PowerOff();
  void PowerIsOff();
  void CheerPowerOff();

  // gloves.cpp
  void OfferGloves();
  void DropGloves();
  void ArmGloves();
  void PressRing(const Ref<TouchDragObject>& ring);
  void PullRing(const Ref<TouchDragObject>& ring);
  void GloveOn(const Ref<TouchDragObject>& ring);
  void PointAtRing(float delay);
  void WearGloves();

  // stick_and_mop.cpp
  void Wonder();
  void OfferSticks();
  void DropSticker(const Ref<TouchDragObject>& sticker);
  void MoveSticker(const Ref<TouchDragObject>& sticker);
  void TakeStick();
  void KnockPlugAway();
  void FlingPlug(const Ref<Skeleton>& plug);
  void OfferMop();
  void ArmMop();
  void PressMop();
  void Mop();
  void OnWaterDie(const Ref<Shock_Stage_2_Water>& water);
  void TakeMopAway();
  void LightsOn();

  Atlas _atals;  // the switches' pictures when off
  Ref<Skeleton> _ruwa;
  Ref<GamePopup> _switchPopup;
  Ref<InOutObject> _hand;
  Ref<TouchDragObject> _handKey;
  std::vector<Ref<UserInput>> _switchs;
  Ref<GamePopup> _glovePopup;
  Ref<InOutObject> _gollveRoot;
  Ref<TouchDragObject> _rightGollve;
  Ref<TouchDragObject> _leftGollve;
  Ref<TouchDragObject> _gloveRing;              // the ring being pulled
  float _startGlovePressY = 0;                  // world y of the finger at the last accepted point
  float _startGloveRingY = 0;                   // and of the ring
  std::vector<Ref<TouchDragObject>> drgaGrave;  // rings still to be pulled
  float _destGloveRingY = 0;                    // world y of a ring that is fully on
  Ref<StickerBar> _stickerBar;
  Ref<GamePopup> _waterPopup;
  Ref<TouchDragObject> _handMop;
  std::vector<Ref<Shock_Stage_2_Water>> _waters;
  Ref<BoxCollider> _collider;  // the key hole, later Ruwa
  Ref<ShowTouchGuide> _handGuideDrag;
  int _clearCnt = 0;  // switches, gloves, puddles
};

}  // namespace Game::Wardling::Scripts::_08_Shock
