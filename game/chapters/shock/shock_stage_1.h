#pragma once

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class GamePopup;
}

namespace Game::Wardling::Scripts::_08_Shock {

// A child lies still after an electric shock: Mabu calls for help, Ruwa and the player give compressions and breaths,
// then the defibrillator's pad and shock, until the ambulance comes.
class Shock_Stage_1 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  using Self = Shock_Stage_1;
  enum class Step { Call, Compressions, Breaths, Defibrillator, Pad, Shock };
  enum Effect { kCounterBurst, kChestPress, kPress, kPadOn };

  void Init() override;
  void StartStep(Step step);
  void MabuHandleEvent(const AnimationEvent& event);

  // shock_stage_1.cpp: the call, compressions and breaths
  void CallForHelp();
  void SendMabuOut();
  void ExplainCompressions();
  void StartCompressions();
  void ExplainBreaths();
  void StartBreaths();
  void ArmChild();
  void OnCharPress();
  void ShowCount(int count);
  void LoopRuwa(std::string_view animation);
  void PlayRuwa(std::string_view animation, std::string_view then);
  // Cuts to a hop, then loops: she turns round as she goes, so that she never shows edge-on.
  void HopRuwa(std::string_view hop, std::string_view then);
  void HideCounter(Action then);
  void AfterPump(int maximum);

  // defibrillator.cpp
  void BringDefibrillator();
  void CarryInMachine();
  void SetMachineDown();
  void OfferPower();
  void OnUserInputPress(const Ref<UserInput>& input);
  void PowerOn(const Ref<UserInput>& button);
  void ShowChest();
  void ArmZipper();
  void OnPress(const Ref<TouchDragObject>& input);
  void OnRelease(const Ref<TouchDragObject>& input);
  void OnDrag(const Ref<TouchDragObject>& input);
  void SetZipper();
  void ZipperOpened();
  void OfferPad();
  void ArmPad();
  void PadOn();
  void PadPlaced();
  void AnalyseHeart();
  void PulsePad(bool again);
  void ArmHeart();
  void OfferShock();
  void GiveShock(const Ref<UserInput>& button);
  void EndShock();
  void Breathe();
  void KneelBySide();
  void WaitForAmbulance();
  void CallAmbulance();

  Ref<Skeleton> _heroMabu;
  Ref<Skeleton> _heroRuwa;
  Ref<Skeleton> _ruwaArm;  // her near arm, over the friend, for the pushes and breaths
  Ref<Skeleton> _char;
  Ref<UserInput> _charInput;
  Ref<Skeleton> _counter;
  Ref<Node> _breath;  // the close-up of the breaths
  Ref<Node> _breathChest;
  Ref<SpriteRenderer> _counterText;  // the count, on the counter's heart
  Ref<InOutObject> _aed;
  Ref<Skeleton> _aedScreen;
  Ref<UserInput> _aedHeart;
  Ref<UserInput> _aedPower;
  Ref<GamePopup> _popup;
  Ref<Skeleton> _popupZipper;
  Ref<Skeleton> _popupSlider;
  Ref<TouchDragObject> _slider;
  float _sliderStartPos = 0;  // world y, when the drag is armed
  float _zipperOpenTime = 0;  // seconds
  Ref<SpriteRenderer> _padDotLine;
  Ref<InOutObject> _hand;
  Ref<TouchDragObject> _handPad;
  Ref<ShowTouchGuide> _handGuideDrag;
  int _clearCnt = 0;  // taps of the present step
  bool _isMabuOut = false;
};

}  // namespace Game::Wardling::Scripts::_08_Shock
