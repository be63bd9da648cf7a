#include "game/chapters/dog/dog_stage_3.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/chapters/dog/dog_close_up.h"
#include "game/common/scratch.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_05_Dog {
namespace {

constexpr float kHeldGauzeScale = 1 / 0.65f;
constexpr float kGauzeSettleSeconds = 0.5f;  // once laid, before it can be pressed
constexpr Vec2 kFillSize{0.38f, 2.62f};      // the bar of the gauge, full
constexpr int kKitOrder = 9;
constexpr int kOnTrayOrder = 8;
constexpr float kCapInTrayY = -0.35f;  // under the bottle, behind the tray's front lip
// The tray comes to rest just under the kit: it slides up and down without the usual overshoot, which would lift it
// over the kit's lower edge.
constexpr Ease kTrayIn = Ease::OutQuad;
constexpr Ease kTrayOut = Ease::InQuad;
// The gauze and the plaster go straight onto the bite when let go near it: a hop would lift them over the face first.
constexpr Ease kOntoBite = Ease::OutQuad;
// Close up, Ruwa stands where she stood at the washing, clear of the child's hand held out.
constexpr Vec3 kHelperNear{6.4f, 0.4f};
// Her arm keeps its length: what her hand holds further off, she steps nearer to, as near as this to the child and
// no nearer, clear of the child's hand and face; what is out of reach even so her hand reaches toward.
constexpr float kHelperNearestX = 4.6f;
constexpr float kStepSpeed = 5;     // in the child's own space, a second
constexpr float kArmReach = 0.98f;  // of her arm's length, so that it never shows quite straight
// Pressing the gauze flat, her arm reaches a little further, so that her hand lies on the gauze and her head stays
// clear of the child's hand.
constexpr float kPressReach = 1.3f;
constexpr float kStepSeconds = 0.3f;  // as long as the zoom
// Ruwa holds the tray at her chest, under her face, as at the washing.
constexpr Vec3 kTrayAt{3.1f, -2.8f};
// Where Ruwa's hand holds each thing taken from the tray (her other hand under the tray's right end): the gauze at its
// right corner, the plaster at its right end and the bottle from below, round its lower side, in the thing's own
// space. Pressing, her wrist is at the gauze's right edge, from the bite's middle, and her open hand lies flat across
// it, the gauze's left edge showing beyond her fingers.
constexpr Vec3 kGauzeGrip{0.55f, 0.35f};
constexpr Vec3 kBandGrip{0.26f, 0};
constexpr Vec3 kBottleGrip{-0.32f, -0.1f};
// In Ruwa's hand, over the forearm held out toward her, the bottle's nozzle points down onto the bite; her hand is
// under it, at her chest and clear of her face.
constexpr float kBottleTilt = 115;
constexpr Vec3 kUsedGauzeGrip{0.35f, 0};  // the used gauze by its right edge
constexpr Vec3 kPressGrip{0.4f, 0};
constexpr float kPutAwayY = -9;  // where the bottle goes, down out of the picture
// Below this the tray is on its way in or out, and the hand waits at Ruwa's side; and what she puts away she lets go
// of there.
constexpr float kTrayShownY = -4.5f;
constexpr float kHandFollow = 18;  // how fast the hand catches up, a share a second

}  // namespace

void Dog_Stage_3::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("handBlink", _handBlink);
}

void Dog_Stage_3::Init() {
  _character = ShowChild();
  _blood = _character->FindSlot(Slot("blood"));
  _blood.SetAlpha(1);
  _characterStartPos = _character->LocalPosition();
  _characterStartScale = Vec3(_character->Scale());
  _aidPopup = Find<GamePopup>("AidPopup");
  _hand = Find<InOutObject>("Hand");
  _aidObjects = _aidPopup->popupBack->Find("Objects")->GetAllInChildren<TouchDragObject>(Search::All);
  _kitHand = _aidPopup->popupBack->Find<InOutObject>("Hand");
  _trayCollider = _kitHand->Find<BoxCollider>("Tray");
  _gauze = _hand->Find<TouchDragObject>("Gauze");
  _charGauze = Find("Char/Gauze");
  _charGauzeImageRoot = _charGauze->Find("Image");
  _charGauzeImage = _charGauzeImageRoot->Find<SpriteRenderer>("1");
  _charGauzeInput = Find<UserInput>("Char/GauzeInput");
  _gaugeObject = Find("Gauge");
  _gaugeFill = _gaugeObject->Find<SpriteRenderer>("Fill");
  _gaugeIcon = _gaugeObject->Find("Icon");
  _red = _hand->Find<TouchDragObject>("Red/Back");
  _scratch = Find<Scratch>("Scratch");
  _band = _hand->Find<TouchDragObject>("Band");
  _helper = _character->Find<Skeleton>("Ruwa");
  _helperHand = _helper->FindBone("net");
  _helperHandRest = _helperHand.LocalPosition();

  _scratch->SketchInit();
  _scratch->SketchStart();
  _scratch->onPaintComplete.Add(Then(&Self::OnScrachComplete));
  _scratch->PlaySound.Add(Then([this] { PlayUnlessPlaying("dog_10_antiseptic_apply"); }));
  Speak(_helper, "narr_safe_72", "05_dog/talk", "05_dog/help", Then([this] {
          Play("narr_safe_73");
          StartStep(Step::Kit);
        }));
}

void Dog_Stage_3::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Kit: return _aidPopup->Show(Then(&Self::OpenKit));
    case Step::Gauze: return OfferGauze();
    case Step::Antiseptic: return OfferAntiseptic();
    case Step::Band: return OfferBand();
    case Step::ZoomOut: return ZoomOut();
  }
}

void Dog_Stage_3::OnPress(const Ref<TouchDragObject>& dragged) {
  _touchGuide->Pause();
  switch (CurrentStep<Step>()) {
    case Step::Gauze:
    case Step::Band:
      _held = dragged;
      _grip = InStep(Step::Gauze) ? kGauzeGrip : kBandGrip;
      return TakeFromHand(_hand);
    case Step::Antiseptic:
      if (!_isRedGrap) {
        // Ruwa puts the medicine on, the bottle in her own hand; the child only holds the bite still.
        _held = _red;
        _grip = kBottleGrip;
        Play("dog_10_cap_open");
        // The cap drops into the tray and leaves with it.
        Tween::LocalMoveY(_hand->Find("Red/Cap"), kCapInTrayY, 0.2f).Ease(Ease::InQuad);
        _isRedGrap = true;
        _red->SetParent(this);
        _touchGuide->RemoveAllObject();
        _touchGuide->SetOriginScale({1, 1});
        _touchGuide->AddObject(_red);
        Tween::Rotate(_red, kBottleTilt, 0.3f);
        _hand->SlideOut("dog_10_hand_out");
      } else {
        Play("dog_10_antiseptic_select");
      }
      _scratch->isTouchReady = true;
      return;
    default: (void)dragged; return;
  }
}

void Dog_Stage_3::OnRelease(const Ref<TouchDragObject>& dragged) {
  switch (CurrentStep<Step>()) {
    case Step::Kit: dragged->ComeBack(Then([this] { _touchGuide->Play(kNextHint); })); return;
    case Step::Gauze:
    case Step::Band: _held = {}; return GiveBackToHand(dragged, _hand);
    case Step::Antiseptic:
      _touchGuide->Play(kNextHint);
      _scratch->isTouchReady = false;
      return;
    case Step::ZoomOut: return;
  }
}

void Dog_Stage_3::OnDrag(const Ref<TouchDragObject>& dragged) {
  switch (CurrentStep<Step>()) {
    case Step::Kit: return MoveKitObject(dragged);
    case Step::Gauze:
      if (Util::IsContains(_gauze->TouchCollider(), _charGauzePos)) LayGauze();
      return;
    case Step::Band:
      if (Util::IsContains(_band->TouchCollider(), _charBandPos)) StickBand();
      return;
    default: return;
  }
}

// --- The kit ---

void Dog_Stage_3::OpenKit() {
  Play("dog_8_case_open");
  _aidPopup->popupBack->Find<Skeleton>("Front")->Play("open").OnComplete(
      Then([this] { _kitHand->SlideIn("dog_8_hand_in").Ease(kTrayIn).OnComplete(Then(&Self::ArmKit)); }));
}

void Dog_Stage_3::ArmKit() {
  Play("dog_8_blink");
  UISetter::BlinkOutlines(_handBlink);
  for (const auto& object : _aidObjects) {
    Arm(object, {.press = Then(&Self::OnPress),
                 .release = Then(&Self::OnRelease),
                 .drag = Then(&Self::OnDrag),
                 .touchOrder = kKitOrder});
  }
  _touchGuide->soundKey = "dog_8_object_guide";
  for (int i = 0; i < kRightThings; ++i) _touchGuide->AddObject(_aidObjects[i]);
  _touchGuide->Play(kFirstHint);
}

void Dog_Stage_3::MoveKitObject(const Ref<TouchDragObject>& object) {
  const int i = static_cast<int>(std::find(_aidObjects.begin(), _aidObjects.end(), object) - _aidObjects.begin());
  if (i >= kRightThings) {
    if (Util::IsIntersects(object->TouchCollider(), _trayCollider)) RefuseOnTray(object);
    return;
  }
  if (!Util::IsContains(object->TouchCollider(), _handBlink[i]->Position())) return;
  if (_clearCnt++ == kRightThings - 1) {
    _trayCollider->SetEnabled(false);
    for (const auto& each : _aidObjects) each->SetEnabled(false);
  }
  PutOnTray(object, i, _clearCnt);
}

void Dog_Stage_3::PutOnTray(const Ref<TouchDragObject>& object, int place, int count) {
  _touchGuide->RemoveObject(object);
  object->SetEnabled(false);
  _handBlink[place]->SetActive(false);
  object->SetParent(_trayCollider);
  object->sprite->SetMaskInteraction(MaskInteraction::Inside);  // it leaves with the tray, under the frame
  Tween::Rotate(object, 0, 0.3f);
  Tween::Scale(object, 0.8f, 0.3f).Linear();
  Tween::Jump(object, _handBlink[place]->Position(), 2, 0.3f).Linear().OnComplete(Then([this, object, count] {
    Play("dog_8_object_stick");
    Spawn(kStick, object->Position());
    UISetter::Ggulung(object).OnComplete(Then([this, object, count] {
      object->sprite->SetOrder(kOnTrayOrder);
      if (count < kRightThings) return _touchGuide->Play(kNextHint);
      After(0.2f, [this] { _kitHand->SlideOut("dog_8_hand_out").Ease(kTrayOut).OnComplete(Then(&Self::CloseKit)); });
    }));
  }));
}

void Dog_Stage_3::RefuseOnTray(const Ref<TouchDragObject>& object) {
  Play("dog_8_object_wrong");
  object->SetEnabled(false);
  UISetter::Dori(object).OnComplete(Then([this, object] {
    object->ComeBack(Then([this, object] {
      if (_clearCnt > kRightThings - 1) return object->SetEnabled(false);
      _touchGuide->Play(kNextHint);
    }));
  }));
}

void Dog_Stage_3::CloseKit() {
  Play("dog_8_case_close");
  _trayCollider->SetActive(false);
  // Behind the kit, the child holds the bitten arm out ready for the dressing.
  _character->Loop("05_dog/hold_out");
  _helper->Loop("05_dog/help");
  _aidPopup->popupBack->Find<Skeleton>("Front")->Play("close");
  _aidPopup->popupBack->Get<Skeleton>()->Play("close").OnComplete(
      Then([this] { _aidPopup->Hide(Later(0.3f, &Self::StartStep, Step::Gauze)); }));
}

// --- The gauze ---

void Dog_Stage_3::OfferGauze() {
  ShowCloseUp();
  Play("dog_9_zoom");
  _helperFar = _helper->LocalPosition();
  Tween::LocalMove(_helper, kHelperNear, kStepSeconds).Linear();
  Zoom(_character, kCloseUpChildAt, kCloseUpChildScale, kCloseUpRoomAt, kCloseUpRoomScale)
      .OnComplete(Later(0.3f, [this] {
        _helperStepping = true;
        _gauze->SetActive(true);
        _hand->SetLocalPosition({kTrayAt.x, _hand->startPos.y});
        _hand->destPos = kTrayAt;
        _hand->SlideIn("dog_9_hand_in").OnComplete(Then(&Self::ArmGauze));
      }));
}

void Dog_Stage_3::ArmGauze() {
  _gauze->SetParent(this);
  Arm(_gauze, {.press = Then(&Self::OnPress),
               .release = Then(&Self::OnRelease),
               .drag = Then(&Self::OnDrag),
               .touchScale = kHeldGauzeScale});
  Hint(_gauze, "dog_9_gauze_guide");
  _charGauzePos = Util::GetBoneWorldPos(_character, Slot("gauze"));
  _charGauzeInput->SetPosition(_charGauzePos);
  _charGauze->SetPosition(_charGauzePos);
}

void Dog_Stage_3::LayGauze() {
  _touchGuide->RemoveAllObject();
  // From now on her flat hand holds the gauze on the bite.
  _held = _charGauzeInput;
  _grip = kPressGrip;
  _helper->Loop("05_dog/press");
  _gauze->SetEnabled(false);
  Tween::Move(_gauze, _charGauzePos, 0.3f).Ease(kOntoBite).OnComplete(Then([this] {
    _gaugeObject->SetActive(true);
    _gaugeObject->SetScale(0);
    Tween::Scale(_gaugeObject, 1, 0.5f).Ease(Ease::OutBack);
    Play("dog_9_gauze_stick");
    Spawn(kStick, _gauze->Position());
    _gauze->SetActive(false);
    _charGauze->SetActive(true);
    UISetter::Ggulung(_charGauze).OnComplete(Then([this] {
      Play("dog_9_gauze_drop");
      After(kGauzeSettleSeconds, [this] {
        _charGauzeInput->SetEnabled(true);
        _charGauzeInput->onPress.Add(Then(&Self::OnGauzePress));
        _charGauzeInput->onRelease.Add(Then(&Self::OnGauzeRelease));
        PointAt(_charGauzePos);
      });
    }));
  }));
}

void Dog_Stage_3::OnGauzePress() {
  PlayAll({"dog_9_gauze_restick", "dog_9_gauze_soak"});
  _isGauzePress = true;
  Tween::Kill(_charGauzeImageRoot);
  Tween::Scale(_charGauzeImageRoot, 1.1f, 0.5f);
  Spawn(kPress, _charGauzeInput->Position());
  _handGuide->Pause();
}

void Dog_Stage_3::OnGauzeRelease() {
  Play("dog_9_gauze_drop");
  Stop("dog_9_gauze_soak");
  _isGauzePress = false;
  Tween::Kill(_charGauzeImageRoot);
  Tween::Scale(_charGauzeImageRoot, 1, 0.5f);
  _handGuide->Play(kNextHint);
}

// Held pressed, the gauze soaks up the blood; letting go keeps what is done.
void Dog_Stage_3::OnFrame() {
  FollowHelperHand();
  if (!InStep(Step::Gauze) || !_isGauzePress) return;
  _gauzePressTime = std::clamp(_gauzePressTime + Time::Delta(), 0.f, _MAX_PRESS_TIME);
  const float f = _gauzePressTime / _MAX_PRESS_TIME;
  _blood.SetAlpha(1 - f);
  _charGauzeImage->SetColor({1, 1, 1, f});
  _gaugeFill->SetSize({kFillSize.x, kFillSize.y * (1 - f)});
  _gaugeIcon->SetPosition(_gaugeFill->Position() + Vec3{0, kFillSize.y * (1 - f)});
  if (f >= 1) StopBleeding();
}

// Ruwa's hand holds what she holds, or the tray while it is up, and otherwise hangs at her side.
void Dog_Stage_3::FollowHelperHand() {
  const Vec2 rest = _helperHandRest;
  Vec3 want = _helper->ToWorld({rest.x, rest.y});
  const bool holding = _held && _held->Position().y > kTrayShownY;
  if (_held == _charGauzeInput) {
    want = _charGauzeInput->Position() + _grip;
  } else if (holding) {
    want = _held->ToWorld(_grip);
  } else if (!_held && _hand->Position().y > kTrayShownY) {
    want = _hand->Position() + kTrayGrip;
  }
  if (!std::exchange(_helperHandSet, true)) {
    _helperHandAt = want;
    _helperArm = ArmLength(_helper);
  }
  _helperHandAt = Lerp(_helperHandAt, want, std::min(1.f, Time::Delta() * kHandFollow));
  const Vec2 shoulder = _helper->ToLocal(_helper->FindBone("arm_l").WorldPosition()).XY();
  Vec2 hand = _helper->ToLocal(_helperHandAt).XY();
  const float reach = _helperArm * (_held == _charGauzeInput ? kPressReach : kArmReach);
  if (_helperStepping) StepToward(hand - shoulder, reach);
  const Vec2 arm = hand - shoulder;
  if (arm.Length() > reach) hand = shoulder + arm.Normalized() * reach;
  _helperHand.SetLocalPosition(hand);
}

// From the shoulder to the wrist, in the figure's own space, as the arm hangs at rest.
float Dog_Stage_3::ArmLength(const Ref<Skeleton>& figure) {
  const auto at = [&figure](std::string_view bone) {
    return figure->ToLocal(figure->FindBone(bone).WorldPosition()).XY();
  };
  return Distance(at("arm_l"), at("forearm_l")) + Distance(at("forearm_l"), at("hand_l"));
}

// Close up, Ruwa stands where she stood unless her hand would not reach what it holds from there: then she steps
// sideways until it does, never nearer the child than her nearest place.
void Dog_Stage_3::StepToward(Vec2 arm, float reach) {
  const float k = _helper->Scale().x;
  const float x = _helper->LocalPosition().x;
  const float across = std::sqrt(std::max(0.f, reach * reach - arm.y * arm.y));
  const float closeX = kHelperNear.x;
  const float wanted = std::clamp(closeX, x + (arm.x - across) * k, x + (arm.x + across) * k);
  const float to = std::clamp(wanted, kHelperNearestX, closeX);
  const float step = kStepSpeed * Time::Delta();
  _helper->SetLocalPosition({x + std::clamp(to - x, -step, step), _helper->LocalPosition().y});
}

void Dog_Stage_3::StopBleeding() {
  _isGauzePress = false;
  // The bleeding has stopped: Ruwa lifts her hand off the gauze.
  _held = {};
  _helper->Loop("05_dog/help");
  _charGauzeInput->SetEnabled(false);
  _handGuide->Pause();
  Stop("dog_9_gauze_soak");
  Play("dog_9_gauze_particle");
  Spawn(kStick, _charGauzeImageRoot->Position());
  After(0.5f, &Self::StartStep, Step::Antiseptic);
}

// --- The antiseptic ---

void Dog_Stage_3::OfferAntiseptic() {
  Tween::Scale(_gaugeObject, 0, 0.5f).Delay(0.2f).Ease(Ease::InBack).OnComplete(Then([this] {
    // Ruwa takes the used gauze off the bite and puts it away downwards.
    _held = _charGauze;
    _grip = kUsedGauzeGrip;
    PutAway(_charGauze, "dog_9_gauze_out").OnComplete(Then([this] {
      _charGauze->SetActive(false);
      _held = {};
      _scratch->SetPosition(Util::GetBoneWorldPos(_character, Slot("red")));
      Instruct("narr_safe_74");
      _red->Parent()->SetActive(true);
      _hand->SlideIn("dog_10_hand_in").Delay(0.3f).OnComplete(Then([this] {
        Arm(_red, {.press = Then(&Self::OnPress),
                   .release = Then(&Self::OnRelease),
                   .drag = Then(&Self::OnDrag),
                   .touchOrder = kKitOrder});
        Hint(_red->Parent(), "dog_10_antiseptic_guide");
      }));
    }));
  }));
}

void Dog_Stage_3::OnScrachComplete() {
  _scratch->isTouchReady = false;
  _instruction.DropCallbacks();
  _touchGuide->Pause();
  _touchGuide->RemoveObject(_red);
  _red->Release(false);
  // Ruwa keeps hold of the bottle and lowers it out of the picture.
  After(0.5f, [this] {
    PutAway(_red, "dog_10_antiseptic_out").OnComplete(Then([this] {
      _red->SetActive(false);
      _held = {};
      _hand->Find("Red")->SetActive(false);
      StartStep(Step::Band);
    }));
  });
}

// Ruwa lowers what she is done with straight down out of the picture, without first lifting it.
Tween Dog_Stage_3::PutAway(const Ref<Node>& thing, std::string_view sound) {
  return UISetter::HandOut(thing, kPutAwayY, kVertical, InOutObject::kSlideSeconds, sound).Ease(kTrayOut);
}

void Dog_Stage_3::Instruct(std::string_view key) const { Sound::Say(_instruction, key); }

// --- The plaster ---

void Dog_Stage_3::OfferBand() {
  Instruct("narr_safe_75");
  if (_charName == "bell") _band->Get<SpriteRenderer>()->SetSprite(Sprite::Named("dog/band_held_pink"));
  _band->SetActive(true);
  _hand->SlideIn("dog_11_hand_in").Delay(0.3f).OnComplete(Then([this] {
    _band->SetParent(this);
    Arm(_band, {.press = Then(&Self::OnPress),
                .release = Then(&Self::OnRelease),
                .drag = Then(&Self::OnDrag),
                .touchScale = 1.25f});
    Hint(_band);
    _charBandPos = Util::GetSlotWorldPos(_character, Slot("band"));
  }));
}

void Dog_Stage_3::StickBand() {
  _instruction.DropCallbacks();
  _touchGuide->RemoveAllObject();
  _band->SetEnabled(false);
  // Ruwa's hand lays the plaster on the bite, along the forearm, and lets go once it sticks.
  Tween::Rotate(_band, LimbAngle(), 0.3f).Ease(kOntoBite);
  Tween::Move(_band, _charBandPos, 0.3f).Ease(kOntoBite).OnComplete(Then([this] {
    _held = {};
    Play("dog_11_band_stick");
    Spawn(kStick, _band->Position());
    _scratch->SetActive(false);
    UISetter::Ggulung(_band).OnComplete(Then([this] {
      PlayAll({"narr_safe_24", "dog_11_band_particle"});
      After(1.6f, &Self::StartStep, Step::ZoomOut);
      Spawn(kBand, _band->Position());
      _band->SetActive(false);
      UISetter::SetAttachment(_character, Slot("band"),
                              _charName == "bell" ? "dress_plaster_pink" : "dress_plaster_tan");
    }));
  }));
}

// The bitten forearm's slant on the screen, in degrees, between a quarter turn either way.
float Dog_Stage_3::LimbAngle() const {
  const Vec3 from = _character->FindBone("forearm_r").WorldPosition();
  const Vec3 to = _character->FindBone("hand_r").WorldPosition();
  float angle = (to - from).XY().Angle();
  if (angle > 90) angle -= 180;
  if (angle <= -90) angle += 180;
  return angle;
}

void Dog_Stage_3::ZoomOut() {
  Play("dog_11_zoom_out");
  LeaveCloseUp();
  _helperStepping = false;
  _character->Loop("05_dog/brave_out");
  _helper->Loop("05_dog/help");
  Tween::LocalMove(_helper, _helperFar, kStepSeconds).Linear();
  Zoom(_character, _characterStartPos, _characterStartScale.XY(), {}, 1).OnComplete(Later(0.3f, [this] {
    Play("dog_11_{0}_joy");
    _character->Loop("05_dog/joy");
    ClearAfter(2);
  }));
}

}  // namespace Game::Wardling::Scripts::_05_Dog
