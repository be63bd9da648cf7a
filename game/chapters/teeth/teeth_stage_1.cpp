#include "game/chapters/teeth/teeth_stage_1.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

constexpr float kIcePackTurn = 45;
constexpr float kMugOutX = 10;
constexpr Vec3 kMugHandle{0.68f, 0.3f};  // from the mug's middle, where the glove closes on it
constexpr Vec3 kArmAway{2.5f, -4.3f};    // along the arm, out of sight below on the right
constexpr float kGloveReach = 0.5f;      // s, arriving as the child lowers the mug

}  // namespace

void Teeth_Stage_1::Init() {
  _char = ShowChild();
  _charCollider = _char->Find<Collider>("Collider");
  _dotLine = _char->Find<SpriteRenderer>("DotLine");
  _hand = Find<InOutObject>("Hand");
  _mug = _hand->Find<TouchDragObject>("Mug");
  _kerChief = _hand->Find<TouchDragObject>("KerChief");
  _icePack = _hand->Find<TouchDragObject>("IcePack");
  _mugGlove = Find("MugGlove");
  _hero = Find<Skeleton>("Mabu");
  Speak(_hero, "narr_safe_20", "talk", "idle");
  Play("narr_safe_50");
  After(1, &Self::StartStep, Step::Mug);
}

void Teeth_Stage_1::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Mug:
      BringHand(_hand, "tooth_2_hand_in").OnComplete(Then([this] {
        ArmProp(_mug);
        _touchGuide->soundKey = "tooth_2_cup_guide";
      }));
      return;
    case Step::KerChief:
      _kerChief->SetActive(true);
      BringHand(_hand, "tooth_3_hand_in").OnComplete(Then(&Self::ArmProp, _kerChief));
      return;
    case Step::IcePack:
      Play("narr_safe_51");
      _charCollider = _dotLine->Get<Collider>();
      _dotLine->SetActive(true);
      UISetter::BlinkOutline(_dotLine);
      _icePack->SetActive(true);
      BringHand(_hand, "tooth_4_hand_in").OnComplete(Then(&Self::ArmProp, _icePack));
      return;
  }
}

// Once the hand has arrived, while the line that asks for it may still be heard; the prop stays when the hand leaves.
void Teeth_Stage_1::ArmProp(const Ref<TouchDragObject>& prop) {
  Arm(prop, {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease), .drag = Then(&Self::OnDrag)});
  prop->SetParent(this);
  Hint(prop);
}

void Teeth_Stage_1::OnPress(const Ref<TouchDragObject>& input) {
  _touchGuide->Pause();
  if (InStep(Step::IcePack)) {
    Tween::Rotate(input, kIcePackTurn, 0.3f);
    input->Find("0")->SetActive(false);
    input->Find("1")->SetActive(true);
  }
  if (_curretnStep >= 0) TakeFromHand(_hand);
}

void Teeth_Stage_1::OnRelease(const Ref<TouchDragObject>& input) {
  if (_curretnStep < 0) return;
  GiveBackToHand(input, _hand);
}

// The mug and the handkerchief need only touch the mouth; the ice pack has to cover the middle of the outline.
bool Teeth_Stage_1::IsOnTarget(const Ref<TouchDragObject>& input) const {
  if (InStep(Step::IcePack)) return Util::IsContains(input->TouchCollider(), _dotLine->Position());
  return Util::IsIntersects(input->TouchCollider(), _charCollider);
}

void Teeth_Stage_1::OnDrag(const Ref<TouchDragObject>& input) {
  if (_curretnStep < 0 || !IsOnTarget(input)) return;
  input->SetActive(false);
  Disarm(input);
  switch (CurrentStep<Step>()) {
    case Step::Mug: return Rinse();
    case Step::KerChief: return BiteKerChief();
    case Step::IcePack: return CoolCheek();
  }
}

void Teeth_Stage_1::Rinse() {
  _mug->spine->Loop("idle_02");
  Play("tooth_2_drink", Playing("tooth_2_gargle"));
  _char->Play("03_teeth/drink").OnComplete(Then(&Self::PutMugAway));
  After(_char->Duration("03_teeth/drink") - kGloveReach, &Self::ReachForMug);
}

// Mabu's glove comes for the mug while it is still in the child's hand, so that it is never left standing in the air.
void Teeth_Stage_1::ReachForMug() {
  const Vec3 handle = Util::GetBoneWorldPos(_char, "out_mug") + kMugHandle;
  _mugGlove->SetPosition(handle + kArmAway);
  _mugGlove->SetActive(true);
  Tween::Move(_mugGlove, handle, kGloveReach).Ease(Ease::OutQuad);
}

void Teeth_Stage_1::PutMugAway() {
  Play("tooth_2_{0}_relax");
  _char->Loop("03_teeth/idle_02");
  _mug->SetPosition(Util::GetBoneWorldPos(_char, "out_mug"));
  _mug->SetActive(true);
  _mug->SetScale(1);
  _mug->SetRotation(0);
  _mugGlove->SetParent(_mug);
  After(0.3f, [this] {
    UISetter::ObjectOut(_mug, kMugOutX, kHorizontal, 0.6f, "tooth_2_cup_out")
        .Ease(Ease::InQuad)
        .OnComplete(Later(0.5f, &Self::StartStep, Step::KerChief));
  });
}

void Teeth_Stage_1::BiteKerChief() {
  Spawn(kHitEffect, _charCollider->Position());
  PlayAll({"tooth_3_handkerchief_in", "tooth_3_{0}_gag"});
  _char->Loop("03_teeth/idle_03");
  After(1, &Self::StartStep, Step::IcePack);
}

void Teeth_Stage_1::CoolCheek() {
  _dotLine->SetActive(false);
  PlayAll({"tooth_4_icepack_stick", "tooth_4_icepack", "tooth_4_{0}_relax"});
  Spawn(kHitEffect, _dotLine->Position());
  _char->Play("03_teeth/heal").OnComplete(Then(&Self::Cheer));
}

void Teeth_Stage_1::Cheer() {
  _char->Loop("03_teeth/joy");
  Play("tooth_4_{0}_joy",
       Then([this] { Speak(_hero, "narr_safe_23", "talk", "idle", Later(0.2f, &GameStage::Clear)); }));
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
