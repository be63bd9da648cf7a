/*
 * Runs the wet-room stage as a chain of four steps and sends each touch to the code of the step in
 * progress. StartStep launches a step's opening action, while the press, drag and release handlers
 * look up the current step again at every call. The same gesture therefore means turning a key,
 * pulling a glove or mopping, depending on how far the stage has come.
 */
#include "game/chapters/shock/shock_stage_2.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_08_Shock {

void Shock_Stage_2::Init() {
  _ruwa = Find<Skeleton>("Ruwa");
  _switchPopup = Find<GamePopup>("SwitchPopup");
  _hand = Find<InOutObject>("Hand");
  _handKey = _hand->Find<TouchDragObject>("Key");
  _handMop = _hand->Find<TouchDragObject>("Mop");
  _switchs = _switchPopup->popupBack->Find("Switch")->GetAllInChildren<UserInput>(Search::All);
  _glovePopup = Find<GamePopup>("GlovePopup");
  _gollveRoot = _glovePopup->popupBack->Find<InOutObject>("Glove");
  _rightGollve = _gollveRoot->Find<TouchDragObject>("Right/Ring");
  _leftGollve = _gollveRoot->Find<TouchDragObject>("Left/Ring");
  _stickerBar = Find<StickerBar>("StickerBar");
  _waterPopup = Find<GamePopup>("WaterPopup");

  // Hooked up before the first step starts, so that her events are already heard when RunIn
  // begins.
  _ruwa->onEvent.Add(Then(&Self::RuwaHandleEvent));
  Play("shock_6_spark");
  After(1, &Self::StartStep, Step::Switches);
}

void Shock_Stage_2::StartStep(Step step) {
  // If EnterStep refuses, the step's opening action does not run.
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Switches: return RunIn();
    case Step::Gloves: return OfferGloves();
    case Step::Stick: return Wonder();
    case Step::Mop: return OfferMop();
  }
}

void Shock_Stage_2::RuwaHandleEvent(const AnimationEvent& event) {
  if (event.name == "footstep") Play("shock_6_footstep");
  // The plug is knocked away at the moment her animation reaches this event, whatever the current
  // step is.
  if (event.name == "plug") KnockPlugAway();
}

void Shock_Stage_2::OnPress(const Ref<TouchDragObject>& input) {
  switch (CurrentStep<Step>()) {
    case Step::Switches: return TakeKey();
    case Step::Gloves: return PressRing(input);
    // A sticker needs nothing on press; its work is done on drag and release.
    case Step::Stick: return;
    case Step::Mop: return PressMop();
  }
}

void Shock_Stage_2::OnRelease(const Ref<TouchDragObject>& input) {
  switch (CurrentStep<Step>()) {
    case Step::Switches: return DropKey();
    // Letting go of either ring only brings the hint back; progress is made in PullRing.
    case Step::Gloves: return _handGuideDrag->Play(kNextHint);
    case Step::Stick: return DropSticker(input);
    case Step::Mop: return _touchGuide->Play(kNextHint);
  }
}

void Shock_Stage_2::OnDrag(const Ref<TouchDragObject>& input) {
  switch (CurrentStep<Step>()) {
    case Step::Switches: return MoveKey();
    case Step::Gloves: return PullRing(input);
    case Step::Stick: return MoveSticker(input);
    case Step::Mop: return Mop();
  }
}

// Init looks up neither of these two members, though OnRelease uses the drag guide; they are
// exposed here by name.
void Shock_Stage_2::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("atals", _atals);
  fields("handGuideDrag", _handGuideDrag);
}

}  // namespace Game::Wardling::Scripts::_08_Shock
