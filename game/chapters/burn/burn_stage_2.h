#pragma once

#include <string_view>
#include <vector>

#include "game/chapters/burn/burn_stage_2_bandage.h"
#include "game/common/game_popup.h"
#include "game/common/game_stage.h"
#include "game/common/in_out_object.h"
#include "game/common/show_touch_guide.h"

namespace Game::Wardling::Scripts::_07_Burn {

// The broken leg: an ice bag made in a popup and laid on it, a splint and bandages rolled down it, and two cushions put
// under it.
class Burn_Stage_2 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { IceCubes, Water, IceBag, Bandage, Cushion_0, Cushion_1, RaiseLeg };
  enum Effect { kIceSparkle, kIceBagMade, kLaid, kJoy };

  static constexpr int kCubes = 4;

  void Init() override;
  void StartStep(Step step);

  // The ice bag
  void BringTray();
  void SwitchCubesOn(bool on);
  void PointAtCube();
  void PressCube(const Ref<TouchDragObject>& cube);
  void ReleaseCube(const Ref<TouchDragObject>& cube);
  void DragCube(const Ref<TouchDragObject>& cube);
  void DropIn(const Ref<TouchDragObject>& cube);
  void BringCup();
  void ArmCup();
  void DragCup();
  void PourWater();
  void MakeIceBag();
  void ZoomIn();
  void BringIceBag();
  void ArmIceBag();
  void DragIceBag();
  void CoolFracture();
  void ShrinkSwelling();

  // The bandages and the cushions
  void BringBandage();
  void ArmBandage();
  void DragBandage();
  void StartLayers();
  void HoldSplint(bool isHeld);
  void ReadyLayer(int layer);
  void BringCushion();
  void ArmCushion();
  void DragCushion();
  void RaiseLeg();
  void ZoomOut();
  void LoopChild(std::string_view animation);

  // The carrying tray, for all the props after the ice cubes
  void Arm(const Ref<TouchDragObject>& prop, TouchDragObject::Handler drag);

  int CushionIndex() const { return InStep(Step::Cushion_0) ? 0 : 1; }

  Ref<ShowTouchGuide> _handGuideDrag;
  Ref<Skeleton> _side;       // the child in the room, seen from the side
  Ref<Skeleton> _character;  // up close
  Ref<Skeleton> _characterLeg;
  Ref<Skeleton> _face;  // the child's head in a round window, since the close-up is too near to show it
  Ref<Skeleton> _vuvu;  // in the room, who says the first and the last line
  Vec3 _characterStartPos;
  Vec3 _characterStartScale;
  Ref<Object> _broke;
  Ref<GamePopup> _popup;
  Ref<InOutObject> _mold;
  std::vector<Ref<TouchDragObject>> _ices;
  Ref<Skeleton> _bag;
  Ref<Collider> _collider;
  Ref<InOutObject> _hand;  // Vuvu's first-aid tray, which brings each thing
  Vec3 _handRest;          // how high it brings them up
  Ref<TouchDragObject> _cup;
  Ref<TouchDragObject> _handIceBag;
  Ref<SpriteRenderer> _bagDotLine;
  Ref<TouchDragObject> _handBandage;
  std::vector<Ref<Burn_Stage_2_Bandage>> _bandages;
  Ref<Object> _startSpot, _endSpot;
  Ref<SpriteRenderer> _cushionDotLine[2];
  Ref<TouchDragObject> _handCushion[2];
  int _clearCnt = 0;
};

}  // namespace Game::Wardling::Scripts::_07_Burn
