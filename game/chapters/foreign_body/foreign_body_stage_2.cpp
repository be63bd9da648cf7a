// What the stage's five steps share. The steps themselves are in eye_wash.cpp, eye_drops.cpp and nose_care.cpp.
#include "game/chapters/foreign_body/foreign_body_stage_2.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

void ForeignBody_Stage_2::Init() {
  _character = ShowChild("ForeignBody_2_{0}");
  _eye_r = Find("Eye_R");
  _eye_l = Find("Eye_L");
  _hand = Find<InOutObject>("Hand");
  _eyeDrop = _hand->Find<TouchDragObject>("EyeDrop");
  PrepareWash();
  Play("narr_safe_38", Then(&Self::StartStep, Step::RightEye));
}

void ForeignBody_Stage_2::StartStep(Step step) {
  if (!EnterStep(step)) return;
  _clearCnt = 0;
  switch (step) {
    case Step::RightEye: return BeginRightEye();
    case Step::LeftEye: return BeginLeftEye();
    case Step::Drops: return OfferDropper();
    case Step::Pump: return ShowNose();
    case Step::Cream: return OfferCream();
  }
}

void ForeignBody_Stage_2::OnFrame() {
  if (InStep(Step::RightEye) || InStep(Step::LeftEye)) Rinse();
  if (InStep(Step::Drops)) AimDropper();
  if (InStep(Step::Cream)) FollowSwab();
}

void ForeignBody_Stage_2::ArmTool(const Ref<TouchDragObject>& tool) {
  Arm(tool, {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease)});
  Hint(tool, "gunk_5_hose_guide");
}

void ForeignBody_Stage_2::OnPress(const Ref<TouchDragObject>& input) {
  switch (CurrentStep<Step>()) {
    case Step::RightEye:
    case Step::LeftEye:
      Play("gunk_5_hose_select");
      SetSpraying(true);
      return PickUp(input, "gunk_5_hand_out");
    case Step::Drops:
      Play("gunk_6_tear_select");
      _eyeDropGrap = true;
      return PickUp(input, "gunk_6_hand_out");
    case Step::Pump: return Pump();
    case Step::Cream:
      Play("gunk_8_cream_select");
      _scratch->isTouchReady = true;
      if (input->spine->AnimationName() != "held") input->spine->Play("held");
      return PickUp(input, "gunk_8_hand_out");
  }
}

void ForeignBody_Stage_2::PickUp(const Ref<TouchDragObject>& tool, std::string_view handOutKey) {
  _touchGuide->Pause();
  tool->SetParent(this);
  SendHandOut(_hand, handOutKey);
}

// Every tool stays where it was let go.
void ForeignBody_Stage_2::OnRelease() {
  switch (CurrentStep<Step>()) {
    case Step::RightEye:
    case Step::LeftEye: SetSpraying(false); break;
    case Step::Drops: _eyeDropGrap = false; break;
    case Step::Pump: return;
    case Step::Cream:
      _scratch->isTouchReady = false;
      _scratch->brushParticle->SetActive(false);
      break;
  }
  _touchGuide->Play(kNextHint);
}

void ForeignBody_Stage_2::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("elonTearR", elonTearR);
  fields("elonTearFlowR", elonTearFlowR);
  fields("elonTearL", elonTearL);
  fields("elonTearFlowL", elonTearFlowL);
  fields("pinkyTearR", pinkyTearR);
  fields("pinkyTearFlowR", pinkyTearFlowR);
  fields("pinkyTearL", pinkyTearL);
  fields("pinkyTearFlowL", pinkyTearFlowL);
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
