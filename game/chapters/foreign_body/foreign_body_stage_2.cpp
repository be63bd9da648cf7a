// What the stage's five steps share. The steps themselves are in eye_wash.cpp, eye_drops.cpp and nose_care.cpp.
#include "game/chapters/foreign_body/foreign_body_stage_2.h"

#include <algorithm>
#include <cmath>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {
namespace {

// At the child's own size, as in the room before: his head beside her face, not a doll's beside it.
constexpr float kMabuScale = 1.6f;
// Just behind what he holds, his glove showing through the mug's handle, and behind the close-up.
constexpr int kMabuOverTools = 161;
constexpr int kMabuBehindPopup = 30;
// His root from the cup's handle, on its outer side, low enough that the mug is at his shoulder and his head stays
// inside the top edge, close beside her face; and from the dropper's bottom.
constexpr Vec3 kMabuFromCup{1.7f, -3.95f};
constexpr Vec3 kMabuFromDropper{2.3f, -3.6f};
constexpr float kMabuFollow = 14;  // of the way, per second
constexpr float kToolShownY = -3;
constexpr float kToolShownX = 5;

}  // namespace

void ForeignBody_Stage_2::Init() {
  _character = ShowChild("ForeignBody_2_{0}");
  _eye_r = Find("Eye_R");
  _eye_l = Find("Eye_L");
  _hand = Find<InOutObject>("Hand");
  _eyeDrop = _hand->Find<TouchDragObject>("EyeDrop");
  _doctor = Find<Skeleton>("Doctor");
  _mabu = Find<Skeleton>("Mabu");
  _mabuHand = _mabu->FindBone("net");
  _mabuHandRest = _mabuHand.LocalPosition();
  _mabuRest = _mabuAt = _mabu->Position();
  _mabuHandAt = _mabu->ToWorld({_mabuHandRest.x, _mabuHandRest.y, 0});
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
  FollowMabu();
  if (InStep(Step::RightEye) || InStep(Step::LeftEye)) Rinse();
  if (InStep(Step::Drops)) AimDropper();
  if (InStep(Step::Cream)) FollowDoctorHands();
}

// Mabu flies to whichever tool is up in the picture and holds it; otherwise he hovers at the side, his hand free.
void ForeignBody_Stage_2::FollowMabu() {
  const auto shown = [](const Ref<TouchDragObject>& tool) {
    const Vec3 at = tool->Position();
    return tool->IsActive() && at.y > kToolShownY && std::abs(at.x) < kToolShownX;
  };
  Vec3 at = _mabuRest;
  Vec3 hand = _mabu->ToWorld({_mabuHandRest.x, _mabuHandRest.y, 0});
  float side = 1;
  bool holding = true;
  if (shown(_hose)) {
    hand = _hose->Get<Skeleton>()->FindBone("handle").WorldPosition();
    side = _hose->Scale().x < 0 ? 1.f : -1.f;
    at = hand + Vec3{side * kMabuFromCup.x, kMabuFromCup.y};
  } else if (shown(_eyeDrop)) {
    hand = _eyeDrop->Get<Skeleton>()->FindBone("grip").WorldPosition();
    side = _eyeDrop->Scale().x < 0 ? -1.f : 1.f;
    at = hand + Vec3{side * kMabuFromDropper.x, kMabuFromDropper.y};
  } else {
    holding = false;
  }
  const float step = std::min(1.f, Time::Delta() * kMabuFollow);
  _mabuAt = Lerp(_mabuAt, at, step);
  _mabuSide = Lerp(_mabuSide, side, step);
  // Once it has the tool, the glove keeps to it.
  constexpr float kGrasp = 0.25f;
  const bool grasped = holding && Distance(hand, _mabuHandAt) < kGrasp;
  _mabuHandAt = grasped ? hand : Lerp(_mabuHandAt, hand, std::min(1.f, 2 * step));
  _mabu->SetPosition({_mabuAt.x, _mabuAt.y, _mabu->Position().z});
  _mabu->SetScale(Vec2{_mabuSide * kMabuScale, kMabuScale});
  _mabuHand.SetLocalPosition(_mabu->ToLocal(_mabuHandAt).XY());
  _mabu->SetOrder(InStep(Step::Pump) || InStep(Step::Cream) ? kMabuBehindPopup : kMabuOverTools);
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
      // The doctor keeps the tray and the jar in her hand.
      _touchGuide->Pause();
      input->SetParent(this);
      return;
  }
}

void ForeignBody_Stage_2::PickUp(const Ref<TouchDragObject>& tool, std::string_view handOutKey) {
  _touchGuide->Pause();
  tool->SetParent(this);
  SendHandOut(_hand, handOutKey);
}

// A tool in Mabu's hand turns round as he carries it to the other eye, and is held so from then on.
void ForeignBody_Stage_2::TurnRound(const Ref<TouchDragObject>& tool, bool facingRight) {
  const Vec2 scale = tool->Scale();
  const Vec2 facing{facingRight ? -std::abs(scale.x) : std::abs(scale.x), scale.y};
  tool->SetOriginScale(facing);
  Tween::Scale(tool, facing, InOutObject::kSlideSeconds);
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
