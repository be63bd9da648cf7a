// The second half of the first stage: the defibrillator's power, the zipper, the pad, the shock and the ambulance.
#include <algorithm>

#include "game/chapters/shock/shock_stage_1.h"
#include "game/common/stage_kit.h"
#include "platform/render/line_renderer.h"

namespace Game::Wardling::Scripts::_08_Shock {
namespace {

// World units from the closed zipper's slider down to the open one's.
constexpr float kZipperLength = 3.4204f;
constexpr float kZipperOpenRatio = 0.9f;
constexpr float kZipperEndY = -2.20167f;
// As long as the machine used to take to leave, so that the ambulance comes when it did.
constexpr float kUntilAmbulance = 0.88f;
constexpr float kAmbulanceStopX = -1.82f;
constexpr float kShockSeconds = 3;
constexpr float kPadPulse = 1.2f;
constexpr Vec3 kAboveChild{0, 0.1f};
// Where Mabu hovers behind the machine, from its middle: high enough that he shows down to his belt above it, his
// fists down at its handle.
constexpr Vec3 kMabuBehindMachine{0.1f, 0.75f};

}  // namespace

void Shock_Stage_1::BringDefibrillator() {
  _counter->SetActive(false);
  _ruwaArm->SetActive(false);
  // She shows again in the room once the close-up, where she knelt at the head, has closed.
  Tween::Scale(_breath, 0, 0.3f).Ease(Ease::InBack).OnComplete(Then([this] { _heroRuwa->SetActive(true); }));
  HopRuwa("08_shock/to_chest", "08_shock/talk_02");
  _char->Loop("08_shock/idle");
  Play("narr_safe_100", Then([this] {
         LoopRuwa("08_shock/idle_01");
         CarryInMachine();
         _aed->SlideIn("shock_3_aed_in").OnComplete(Then([this] {
           SetMachineDown();
           OfferPower();
         }));
       }));
}

// Mabu, who went for it, flies it in by its handle, behind it; then he lets go and stays behind it.
void Shock_Stage_1::CarryInMachine() {
  _heroMabu->SetActive(true);
  _heroMabu->SetParent(_aed);
  _heroMabu->SetLocalPosition(kMabuBehindMachine);
  _heroMabu->Loop("08_shock/carry");
}

void Shock_Stage_1::SetMachineDown() { _heroMabu->Loop("08_shock/by_machine"); }

void Shock_Stage_1::OfferPower() {
  _aedPower->SetEnabled(true);
  _aedPower->onPress.Add(Then(&Self::OnUserInputPress));
  Hint(_aedPower, "shock_3_aed_guide", 0.2f);
}

void Shock_Stage_1::OnUserInputPress(const Ref<UserInput>& input) {
  input->SetEnabled(false);
  _touchGuide->RemoveObject(input);
  _touchGuide->Pause();
  if (InStep(Step::Defibrillator)) PowerOn(input);
  if (InStep(Step::Shock)) GiveShock(input);
}

void Shock_Stage_1::PowerOn(const Ref<UserInput>& button) {
  PlayAll({"shock_3_aed_on", "shock_3_aed_particle"});
  Spawn(kPress, button->Position());
  UISetter::SetSprite(button, _atlas, "shock_power_on");
  UISetter::Ggulung(button);
  _aedScreen->Play("on");
  After(1.2f, &Self::ShowChest);
}

// --- The zipper ---

void Shock_Stage_1::ShowChest() {
  _popup->Show(Then(&Self::ArmZipper));
  UISetter::SetSkin(_popupZipper, _charName);
  UISetter::SetSkin(_popupSlider, _charName);
}

// From here the zipper's "open" is driven by the slider, not by the clock.
void Shock_Stage_1::ArmZipper() {
  _slider->InitObject(Then(&Self::OnPress), Then(&Self::OnRelease), Then(&Self::OnDrag),
                      TouchDragObject::EObjectType::NormalObject, 1.1f, 0);
  _slider->SetEnabled(true);
  InputManager::Instance().SetMovableBoundary(_popupZipper->Find<BoxCollider>("Boundary"));
  _popupZipper->SetTimeScale(0);
  _sliderStartPos = _slider->Position().y;
  _zipperOpenTime = _popupZipper->Duration("open");
  _handGuideDrag->Play(0.2f);
}

void Shock_Stage_1::OnPress(const Ref<TouchDragObject>& input) {
  if (input == _slider && InStep(Step::Defibrillator)) {
    Play("shock_4_zipper_select");
    _popupSlider->Loop("open");
    _handGuideDrag->Pause();
  } else if (input == _handPad && InStep(Step::Pad)) {
    TakeFromHand(_hand);
  }
}

void Shock_Stage_1::OnRelease(const Ref<TouchDragObject>& input) {
  if (input == _slider && InStep(Step::Defibrillator)) {
    _popupSlider->Loop("idle");
    _handGuideDrag->Play(kNextHint);
  } else if (input == _handPad && InStep(Step::Pad)) {
    GiveBackToHand(_handPad, _hand);
  }
}

void Shock_Stage_1::OnDrag(const Ref<TouchDragObject>& input) {
  if (input == _handPad && InStep(Step::Pad)) {
    if (Util::IsContains(_handPad->TouchCollider(), _padDotLine->Position())) PadOn();
    return;
  }
  if (input != _slider || !InStep(Step::Defibrillator)) return;
  PlayUnlessPlaying("shock_4_zipper");
  SetZipper();
  const float ratio = std::clamp((_sliderStartPos - _slider->Position().y) / kZipperLength, 0.f, 1.f);
  if (ratio < kZipperOpenRatio) return;
  _handGuideDrag->Pause();
  _slider->Release(false);
  Tween::MoveY(_slider, kZipperEndY, 0.1f)
      .Linear()
      .OnUpdate(Then(&Self::SetZipper))
      .OnComplete(Then(&Self::ZipperOpened));
}

// Open as far as the slider has come down; pulling it back up closes it again.
void Shock_Stage_1::SetZipper() {
  const float ratio = std::clamp((_sliderStartPos - _slider->Position().y) / kZipperLength, 0.f, 1.f);
  _popupZipper->Current().SetTime(ratio * _zipperOpenTime);
}

void Shock_Stage_1::ZipperOpened() {
  Stop("shock_4_zipper");
  Play("shock_4_zip_particle");
  Spawn(kPress, _slider->Position());
  _popupSlider->Loop("idle");
  After(0.2f, [this] {
    Play("narr_safe_101");
    StartStep(Step::Pad);
  });
}

// --- The pad ---

void Shock_Stage_1::OfferPad() {
  Play("shock_4_blink");
  InputManager::Instance().SetMovableBoundary({});
  UISetter::BlinkOutline(_padDotLine);
  BringHand(_hand, "shock_4_pad_in").OnComplete(Then(&Self::ArmPad));
}

void Shock_Stage_1::ArmPad() {
  _handPad->SetParent(this);
  Arm(_handPad, {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease), .drag = Then(&Self::OnDrag)});
  Hint(_handPad, "shock_4_pad_guide");
}

void Shock_Stage_1::PadOn() {
  Disarm(_handPad);
  Tween::Jump(_handPad, _padDotLine->Position(), 2, 0.3f).Linear().OnComplete(Then([this] {
    Play("shock_4_pad");
    Spawn(kPress, _handPad->Position());
    _padDotLine->SetActive(false);
    _handPad->SetParent(_popup->popupBack);
    _handPad->Find<LineRenderer>("Line")->SetMaskInteraction(MaskInteraction::Inside);
    _char->Loop("08_shock/pad_01");
    _aed->Find("Leads")->SetActive(true);
    UISetter::Ggulung(_handPad).OnComplete(Later(0.5f, [this] { _popup->Hide(Then(&Self::PadPlaced)); }));
  }));
}

void Shock_Stage_1::PadPlaced() {
  Play("shock_4_pad_particle");
  Spawn(kPadOn, _char->Position() + kAboveChild);
  After(1.5f, &Self::StartStep, Step::Shock);
}

// --- The shock ---

void Shock_Stage_1::AnalyseHeart() {
  Play("shock_5_aed_guide");
  UISetter::SetAttachment(_aedScreen, "screen", "screen_1");
  After(0.5f, [this] {
    PlayThenLoop(_heroRuwa, "08_shock/to_clear", "08_shock/wide");
    _heroMabu->Loop("08_shock/clear");
    Play("shock_5_ruwa_spread");
    Play("shock_5_aed_data", Later(0.2f, &Self::OfferShock));
    After(1, [this] {
      PulsePad(false);
      Play("narr_safe_102");
    });
  });
}

void Shock_Stage_1::PulsePad(bool again) {
  const Bone pad = _char->FindSlot("pad").GetBone();
  const float from = pad.Scale().x;
  Tween::Value(this, from, from * kPadPulse, 0.2f, [pad](float scale) { pad.SetScale(scale); })
      .Linear()
      .Yoyo(4)
      .Delay(again ? 0.4f : 0)
      .OnComplete(Then([this, again] {
        if (!again) PulsePad(true);
      }));
}

void Shock_Stage_1::OfferShock() {
  Play("shock_5_aed_guide");
  UISetter::SetAttachment(_aedScreen, "screen", "screen_2");
  LoopRuwa("08_shock/wide_talk");
  Play("narr_safe_103", Then(&Self::ArmHeart));
}

void Shock_Stage_1::ArmHeart() {
  LoopRuwa("08_shock/wide");
  _aedHeart->SetEnabled(true);
  _aedHeart->onPress.Add(Then(&Self::OnUserInputPress));
  Hint(_aedHeart, "shock_5_button_guide", 0.2f);
}

void Shock_Stage_1::GiveShock(const Ref<UserInput>& button) {
  PlayAll({"shock_5_button_select", "shock_5_aed_work"});
  Play("shock_5_ruwa_aed", Playing("shock_5_{0}_aed"));
  Spawn(kPress, button->Position());
  UISetter::SetSprite(button, _atlas, "shock_heart_on");
  UISetter::Ggulung(button);
  _aedScreen->Loop("bounce");
  _char->Loop("08_shock/pad_02");
  const Ref<Skeleton> shock = Find<Skeleton>("Char/Shock");
  shock->SetActive(true);
  shock->SetPosition(Util::GetBoneWorldPos(_char, ForChild("{0}_pad")));
  shock->Loop("idle");
  _heroRuwa->Loop("08_shock/wow");
  Tween::Scale(this, 1.01f, 0.1f).Linear().Yoyo();
  After(kShockSeconds, &Self::EndShock);
}

void Shock_Stage_1::EndShock() {
  Tween::Kill(this);
  SetScale(1);
  Find("Char/Shock")->SetActive(false);
  PlayAll({"shock_5_smoke", "shock_5_ruwa_follow"});
  _char->Play("08_shock/breath_01").OnComplete(Then(&Self::Breathe));
}

void Shock_Stage_1::Breathe() {
  Play("shock_5_{0}_cough");
  _char->Loop("08_shock/breath_02");
  _heroRuwa->Play("08_shock/joy_01").OnComplete(Then(&Self::KneelBySide));
  PlayThenLoop(_heroMabu, "08_shock/clear_happy", "08_shock/by_machine");
  Play("narr_safe_24", Then(&Self::WaitForAmbulance));
}

// After one cheer she kneels by the friend again and watches it and the machine, telling what comes next.
void Shock_Stage_1::KneelBySide() {
  const bool telling = IsPlaying("shock_5_ruwa_follow") || IsPlaying("narr_safe_24");
  PlayThenLoop(_heroRuwa, "08_shock/to_side", telling ? "08_shock/watch_talk" : "08_shock/idle_02");
}

// The machine stays on by the friend, its pads on the chest and its leads to it, checking again, until the ambulance
// comes: the grown-ups go on doing what it says.
void Shock_Stage_1::WaitForAmbulance() {
  _heroRuwa->Loop("08_shock/idle_02");
  // It beeps as it starts checking again.
  UISetter::SetAttachment(_aedScreen, "screen", "screen_1");
  Play("shock_5_aed_guide");
  After(kUntilAmbulance, &Self::CallAmbulance);
}

void Shock_Stage_1::CallAmbulance() {
  constexpr float kStopsAfter = 0.4f;
  Play("shock_5_embulance");
  const Ref<Skeleton> ambulance = Find<Skeleton>("BG/Ambulance");
  Tween::LocalMoveX(ambulance, kAmbulanceStopX, 0.5f).Linear();
  After(kStopsAfter, [this, ambulance] { PlayThenLoop(ambulance, "stop", "idle"); });
  ClearAfter(kStopsAfter + 1);
}

}  // namespace Game::Wardling::Scripts::_08_Shock
