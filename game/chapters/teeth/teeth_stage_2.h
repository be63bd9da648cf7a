#pragma once

#include <vector>

#include "game/chapters/teeth/teeth_stage_2_bug.h"
#include "game/common/game_stage.h"
#include "platform/render/material.h"

namespace Game::Wardling::Scripts::Common {
class StickerBar;
}

namespace Game::Wardling::Scripts::_03_Teeth {

// The lost tooth: found with a magnifier in the grass, picked up, put in a cup of water, rinsed by shaking the cup, and
// carried off by the hero in a bottle of milk. The search and the quiz are in tooth_search.cpp, the rest in
// tooth_rinse.cpp.
class Teeth_Stage_2 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  using Self = Teeth_Stage_2;
  enum class Step { Search, Pick, Rinse, Milk, Tooth };
  // The fourth is not shown here.
  enum Effect { kFound, kRightAnswer, kSplash, kSpare, kShine, kInMilk };

  void Init() override;
  void PlaceBlocks();
  void StartStep(Step step);
  void OnLateFrame() override;
  void KeepToothInCup();

  void OnPress(const Ref<TouchDragObject>& input);
  void OnRelease(const Ref<TouchDragObject>& input);
  void OnDrag(const Ref<TouchDragObject>& input);

  // The search
  void OfferMagnifier();
  void OnMagnifierPress();
  void OnMagnifierDrag();
  void OnMagnifierRelease();
  void FoundTooth(const Ref<Teeth_Stage_2_Bug>& block);
  void ShowFoundTooth(const Ref<Teeth_Stage_2_Bug>& block);
  void TakeMagnifierAway();

  // The picker and the quiz
  void LowerPicker();
  void GripTooth();
  void LiftTooth();
  void BringTooth();
  void AskForContainer();
  void DropSticker();
  void ShowCup();
  void LowerToothIntoCup();

  // The rinse
  void ArmCup();
  void ShakeCup();
  void CupLetGo();
  void LoosenDirt();
  void EndRinse();
  void RaiseCleanTooth();
  void TakeCupAway();
  void RiseAway(const Ref<Node>& glove);

  // The milk and the bottle
  void OfferMilk();
  void OfferCleanTooth();
  void ArmFromHand(const Ref<TouchDragObject>& prop);
  void PourMilk();
  void PutToothInMilk();
  void CloseBottle();
  void HeroTakesBottle();

  // Scene data
  std::vector<Ref<Object>> _bugPostions;
  Material grassWindMaterial;
  std::vector<Ref<SpriteRenderer>> _dirtys;
  Ref<Skeleton> _cupBack, _cupMiddle, _cupFront;
  Ref<Object> _cupToothBoneTransform;
  Ref<Object> _cupWaveParticle;
  Ref<Object> _bottleBoneTransform;

  Ref<InOutObject> _hand;
  Ref<Object> _magnifier;
  Ref<BoxCollider> _magnifierCollider;
  Ref<UserInput> _magnifierInput;
  std::vector<Ref<Teeth_Stage_2_Bug>> _bugs;
  Ref<SpriteRenderer> _dirtyTooth;
  Ref<Object> _picker;
  Ref<InOutObject> _teethHand;
  Ref<Skeleton> _handDirtyTooth;
  Ref<InOutObject> _desk;
  bool _isMagnifierGrabStart = false;
  Ref<StickerBar> _stickerBar;
  Ref<TouchDragObject> _cupRoot;
  Ref<Object> _teethRoot;
  Ref<Skeleton> _bottle;
  Ref<TouchDragObject> _milk;
  Ref<TouchDragObject> _cleanTooth;
  Ref<Skeleton> _hero;
  float _dragTime = 0;  // seconds shaken since the last piece of dirt came off
  int _clearCnt = 0;    // pieces of dirt off
};

}  // namespace Game::Wardling::Scripts::_03_Teeth
