#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/chapters/burn/burn_stage_1_slot_group_touch_guide.h"
#include "game/common/bezier_curve.h"
#include "game/common/game_popup.h"
#include "game/common/game_stage.h"
#include "game/common/in_out_object.h"
#include "game/common/show_touch_guide.h"
#include "game/common/sticker_bar.h"

namespace Game::Wardling::Scripts::_07_Burn {

// The scalded arm: the sleeve is cut open, the sink plugged and the cold tap turned on; the arm is showered, the ring
// and bracelet taken off, the hand held under the water, and the blisters covered with gauze.
class Burn_Stage_1 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { Scissors, Cut, Plug, Lever, Shower, Jewellery, Hold, Gauze };
  enum Effect { kArmIn, kSuccess, kPullIn, kClosing, kPullOut, kRunningWater, kSteam };

  void Init() override;
  void StartStep(Step step);

  // The sleeve
  void BringScissors();
  void ArmScissors();
  void TakeScissors();
  void MoveScissorsToLine();
  void ReturnScissors();
  void StartCutting();
  void Snip();
  void OpenScissors();
  void Cut();
  void CloseScissors();
  void FinishCut();

  // The sink
  void ArmPlug();
  void PressPlug();
  void ArmLevers();
  void PressHot();
  void PressCold();
  void TurnCold();
  void ReleaseCold();
  void ShowCooling(float share);
  void RunWater();
  void TurnTapOff();

  // The shower (burn_stage_1_cooling.cpp)
  void BringShower();
  void ArmShower();
  void TakeShower();
  void Shower();
  void EaseJewelleryOff();
  void DrawJewelleryOff(float y, float z, float from, float to);
  void PutShowerDown();
  void FinishShower();

  // The ring and the bracelet
  void BringTray();
  void HoldTrayOnPalm(bool isOnPalm);
  void ArmJewellery();
  void TakeJewel(const Ref<TouchDragObject>& jewel);
  void MoveJewel(const Ref<TouchDragObject>& jewel);
  void ReturnJewel(const Ref<TouchDragObject>& jewel);
  void PlaceJewel(const Ref<TouchDragObject>& jewel, int placed);
  Slot SlotOf(const Ref<TouchDragObject>& jewel) const;
  void SlotPunchScale(const Slot& slot, Vec2 punch = {}, float duration = 0, int vibrato = 0);

  // Holding the hand in the water
  void ArmHold();
  void PressHand();
  void OnFrame() override;
  void ReleaseHand();
  void FinishHold();
  void TakeHandOut(Action then);
  void HandleEvent(const AnimationEvent& event);

  // The gauze
  void ShowBlisters();
  void ArmGauze();
  void MoveGauze();
  void ReturnGauze();
  void CoverBlisters();
  void CheckClearStage();
  void LeaveOutIfWaiting(std::initializer_list<std::string_view> keys);

  Ref<BezierCurve> _bezierCurve;
  Ref<ShowTouchGuide> _handGuideCircle;
  Ref<ShowTouchGuide> _handGuideHold;
  Ref<Object> _top, _bottom;
  Ref<SpriteRenderer> _cutTop, _cutBottom;
  Ref<Node> handAttach;
  std::vector<Ref<SpriteRenderer>> _handBlink;  // the outlines on the tray: ring, bracelet

  Ref<InOutObject> _charHandRoot;
  Ref<Skeleton> _charHand;
  Slot _burnPatch, _ringHeat, _braceletHeat;  // on the hand, fading as it cools
  struct WornJewel {
    Bone bone;
    Vec2 worn;     // where it sits on the hand at first
    float worldX;  // and where that is on the screen
    float slide;   // how far along the hand it is drawn off
    float down;    // and how far down it then lies, on the counter
    float lying;   // its height lying there, of its height worn
  };
  std::vector<WornJewel> _jewellery;  // the ring and the bracelet, each with its glow of heat
  Ref<Skeleton> _face;                // the child's head in a round window beside the arm
  Ref<TouchDragObject> _charHandTouch;
  Ref<SpriteRenderer> _cutLine;
  Ref<Collider> _cutCollider;
  Ref<InOutObject> _hand;
  Ref<Skeleton> _scissors, _scissorsFront;
  Ref<TouchDragObject> _scissorsTouch;
  Ref<Object> _scissorsParticle;
  Ref<Object> _charHandParticle;
  Ref<TouchDragObject> _plug;
  Vec3 _startPos;
  float _distance = 0;
  float _moveDis = 0;

  Ref<GamePopup> _popup;
  Ref<Skeleton> _faucet, _water;
  Ref<TouchDragObject> _hot, _cold;
  Ref<Node> _coldRoot;
  Ref<SpriteRenderer> _gaugeFill;
  Ref<Object> _hotSteam_0, _hotSteam_1;
  Vec3 _handleVector;
  float _dragTime = 0;  // of turning the lever, then of showering
  bool _isWaterRunning = false;
  Ref<Object> _runningWater;  // the splash under the tap, from the lever's turn until the tap is turned off

  Ref<TouchDragObject> _showerHead;
  Ref<Collider> _showerHeadCollider;
  Ref<Collider> _handCollider;
  bool _isHandSteam = false;

  Ref<Object> _tray;
  Ref<Burn_Stage_1_SlotGroupTouchGuide> _slotTouchGuide;
  Ref<TouchDragObject> _ring, _bracelet;
  int _clearCnt = 0;

  Ref<Object> _miniGauge;
  Ref<SpriteRenderer> _miniGaugeFill;
  Ref<Object> _touchSpine;
  bool _isPress = false;
  float _pressTime = 0;

  std::vector<Ref<SpriteRenderer>> _blisters;
  Ref<StickerBar> _stickerBar;
  Ref<Object> _gauze;
  int _checkClearCnt = 0;

  static constexpr float MAX_DRAG_TIME = 5.625f;
  static constexpr float MAX_WATER_TIME = 4;
  static constexpr float MAX_PRESS_TIME = 5;
};

}  // namespace Game::Wardling::Scripts::_07_Burn
