// The second half of the burn: showering it, taking off what could press on a swelling hand, holding it under the
// water, and covering the blisters loosely.
#include <algorithm>

#include "game/chapters/burn/burn_stage_1.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_07_Burn {
namespace {

constexpr float kSlide = 0.6f;
// The tray is brought up over the counter to the right of the basin, well clear of the running tap, on an upturned
// palm a little lower than the hand's usual height, so that the jewellery has about as far to go as before.
constexpr Vec2 kTrayHand{5.45f, -2.9f};
constexpr int kPalmUnderTray = 3;  // drawn under the tray, which hides all of it but its edges and the arm
constexpr int kGripOrder = 20;     // the carrying hand's own, under what it grips
constexpr Vec2 kHoldGaugeFill{0.41f, 2.22f};
constexpr float kBurnShown = 0.6f;  // of the redness, after the shower; holding fades it to 0.2
// A grown-up's hand reaches in from the right at the start of the shower, takes hold of the bracelet, and draws it off
// over the hand, taking the ring off its finger on the way; it lays both down on the counter beyond the fingertips,
// clear of the hand, where the tray later picks them up. It never comes near the burn. Distances are in world units.
constexpr float kRingOff = 1.0f;      // from the ring's place on its finger to where it lies, beyond the fingertips
constexpr float kBraceletOff = 3.6f;  // from the wrist to beyond the ring
constexpr float kRingDown = 0.95f;    // how far each comes down to lie on the counter's back edge
constexpr float kBraceletDown = 0.7f;
// Their heights lying, of their heights worn: the ring is seen from a little above, as a flattened loop; the bracelet
// has a picture of its own lying, and its glow of heat lies flat with it.
constexpr float kRingLying = 0.45f;
constexpr float kBraceletHeatLying = 0.3f;
constexpr float kGrip = 0.45f;          // from the fist's pivot to the fingers that hold the bracelet
constexpr float kReachSeconds = 0.35f;  // in from the side, to the wrist
constexpr float kDrawSeconds = 0.7f;    // off over the hand
constexpr float kLaySeconds = 0.2f;     // down onto the counter
constexpr float kSideways = 90;         // the grown-up's arm lies along the counter, coming from the right
constexpr float kOffRight = 12;         // beyond the right edge of the widest screen
constexpr float kHandDownSeconds = 0.4f;
// When the shower is done, the grown-up's hand reaches in along its own arm and takes it by the handle before it goes.
constexpr Vec3 kGripReach{4.2f, 2.6f};
constexpr float kGripSeconds = 0.35f;
constexpr std::string_view kBraceletLying = "lying";  // the bracelet's picture off the hand, on the counter
// For the hold the arm slides along the counter until the tap's stream falls on the middle of the burn on the forearm,
// not on the fingers; the hand dips at the wrist, so that the fingertips stay on the screen at 4:3. Once cooled, the
// arm slides back further than it came from, so that the dressing is done with the hand out of the stream.
constexpr float kUnderTap = 2.5f;
constexpr float kClearOfTap = 1.3f;
constexpr float kUnderTapSeconds = 0.45f;
// Once the hold is done a grown-up's hand reaches down from above at the right, turns the tap's cold knob back and
// goes; the stream draws up into the spout as it turns.
constexpr Vec3 kTapReach{2.2f, 3.6f};
constexpr float kTapReachSeconds = 0.35f;
constexpr float kTapTurn = -25;  // degrees, clockwise: closed
constexpr float kTapTurnSeconds = 0.3f;
}  // namespace

// --- The shower ---

void Burn_Stage_1::BringShower() {
  Play("narr_safe_88");
  _charHand->Find("0/Cut/Masking")->SetActive(false);
  _dragTime = 0;
  _showerHead->SetActive(true);
  UISetter::ObjectIn(_charHandRoot, 0, kVertical, kSlide, "burn_5_arm_in").OnComplete(Later(0.2f, [this] {
    _gauge->In(1, {}, false);
    _hand->SlideIn("burn_5_hand_in").OnComplete(Then(&Burn_Stage_1::ArmShower));
  }));
}

void Burn_Stage_1::ArmShower() {
  _showerHead->SetParent(this);
  Arm(_showerHead, {.press = Then(&Burn_Stage_1::TakeShower),
                    .release = Then(&Burn_Stage_1::PutShowerDown),
                    .drag = Then(&Burn_Stage_1::Shower)});
  _touchGuide->type = GroupTouchGuide::kScale;
  Hint(_showerHead);
  _showerHeadCollider = _showerHead->Find<Collider>("ShowerCollider");
  _handCollider = _charHand->Get<Collider>();
}

void Burn_Stage_1::TakeShower() {
  _touchGuide->Pause();
  Play("burn_5_shower");
  if (_jewellery.empty()) {
    EaseJewelleryOff();
  } else {
    SendHandOut(_hand, "burn_5_hand_out");
  }
  _showerHead->particle->SetActive(true);
  _showerHead->SetScale(_showerHead->Scale().x);
}

void Burn_Stage_1::Shower() {
  if (!Util::IsIntersects(_showerHeadCollider, _handCollider)) return;
  if (!_isHandSteam) {
    Play("burn_5_cool_01");
    Spawn(kSteam, _charHand->Position() + Vec3{0, -0.5f});
    _isHandSteam = true;
    After(2, [this] { _isHandSteam = false; });
  }
  _dragTime += Time::Delta();
  const float share = _dragTime / MAX_WATER_TIME;
  _gauge->SetGauge(share);
  _ringHeat.SetAlpha(std::clamp(1 - share, 0.f, 1.f));
  _braceletHeat.SetAlpha(std::clamp(1 - share, 0.f, 1.f));
  _burnPatch.SetAlpha(1 - (1 - kBurnShown) * std::min(share, 1.f));
  if (_dragTime >= MAX_WATER_TIME) FinishShower();
}

// Rings come off at once, before the hand swells: as soon as the water runs, the grown-up's hand comes in from the
// side, draws the bracelet off over the hand and the ring off its finger with it, each with its fading glow of heat,
// and lays them down beside the hand before it goes. The hand that brought the shower first goes down out of sight.
void Burn_Stage_1::EaseJewelleryOff() {
  struct Off {
    const char* bone;
    float slide, down, lying;
  };
  for (const Off off :
       {Off{"bracelet_0", kBraceletOff, kBraceletDown, 1},
        Off{"bracelet_1", kBraceletOff, kBraceletDown, kBraceletHeatLying},
        Off{"ring_0", kRingOff, kRingDown, kRingLying}, Off{"ring_1", kRingOff, kRingDown, kRingLying}}) {
    const Bone bone = _charHand->FindBone(off.bone);
    _jewellery.push_back({bone, bone.LocalPosition(), bone.WorldPosition().x, off.slide, off.down, off.lying});
  }
  const WornJewel& bracelet = _jewellery.front();
  const float y = bracelet.bone.WorldPosition().y;
  const float z = _hand->Position().z;
  const float from = bracelet.worldX + kGrip;
  const float to = from + kBraceletOff;
  isHandOut = true;
  Tween::Kill(_hand);
  UISetter::HandOut(_hand, _hand->startPos.y, kVertical, kHandDownSeconds, ForChild("burn_5_hand_out"))
      .OnComplete(Then([this, y, z, from, to] { DrawJewelleryOff(y, z, from, to); }));
}

void Burn_Stage_1::DrawJewelleryOff(float y, float z, float from, float to) {
  _hand->SetPosition({kOffRight, y, z});
  _hand->SetRotation(kSideways);
  Sequence draw = Tween::Sequence(this);
  draw.Append(Tween::Move(_hand, {from, y, z}, kReachSeconds).Ease(Ease::OutQuad));
  draw.Append(Tween::Value(this, from, to, kDrawSeconds, [this, y, z](float x) {
                _hand->SetPosition({x, y, z});
                for (const WornJewel& jewel : _jewellery) {
                  const float drawn = std::clamp(x - kGrip - jewel.worldX, 0.f, jewel.slide);
                  jewel.bone.SetLocalPosition({jewel.worn.x + drawn, jewel.worn.y});
                }
              }).Ease(Ease::InOutSine));
  draw.Append(Tween::Value(this, 0.f, 1.f, kLaySeconds, [this, y, z](float share) {
                _hand->SetPosition({_hand->Position().x, y - kBraceletDown * share, z});
                for (const WornJewel& jewel : _jewellery) {
                  jewel.bone.SetLocalPosition({jewel.worn.x + jewel.slide, jewel.worn.y - jewel.down * share});
                  jewel.bone.SetScale({1, 1 - (1 - jewel.lying) * share});
                }
              }).Ease(Ease::OutQuad));
  // Down on the counter the bracelet lies flat.
  draw.Call(Then([this] { _charHand->FindSlot("bracelet_0").SetAttachment(kBraceletLying); }));
  draw.Append(Tween::Move(_hand, {kOffRight, y - kBraceletDown, z}, kReachSeconds).Ease(Ease::InQuad));
  draw.OnComplete(Then([this] {
    _hand->SetRotation(0);
    _hand->SetLocalPosition(_hand->startPos);
    _hand->SetActive(false);
    isHandOut = false;
  }));
}

void Burn_Stage_1::PutShowerDown() {
  Stop("burn_5_shower");
  _touchGuide->Play(kNextHint);
}

void Burn_Stage_1::FinishShower() {
  _dragTime = MAX_WATER_TIME;
  _touchGuide->RemoveAllObject();
  InputManager::Instance().InputRelease();
  _showerHead->Release(false);
  Stop("burn_5_shower");
  Play("burn_5_cool_02");
  Play("burn_5_shower_particle");
  Spawn(kSuccess, _charHandRoot->Position());
  UISetter::Ggulung(_gauge->icon);
  const Ref<Node> grip = _showerHead->Find("Grip");
  grip->SetActive(true);
  Tween::LocalMove(grip, grip->LocalPosition(), kGripSeconds)
      .From(grip->LocalPosition() + kGripReach)
      .Ease(Ease::OutQuad);
  After(0.2f, [this] {
    _gauge->Out({}, false);
    UISetter::ObjectOut(_showerHead, 9.5f, !kVertical, kSlide, "burn_5_shower_out")
        .Delay(0.2f)
        .OnComplete(Later(0.3f, &Burn_Stage_1::StartStep, Step::Jewellery));
  });
}

// --- The ring and the bracelet onto the tray ---

void Burn_Stage_1::BringTray() {
  _hand->SetLocalPosition({kTrayHand.x, _hand->startPos.y});
  HoldTrayOnPalm(true);
  _tray->SetActive(true);
  UISetter::ObjectIn(_hand, kTrayHand.y, kVertical, kSlide)
      .OnStart(Playing("burn_6_hand_in"))
      .OnComplete(Then(&Burn_Stage_1::ArmJewellery));
}

void Burn_Stage_1::ArmJewellery() {
  Play("burn_6_blink");
  UISetter::BlinkOutlines(_handBlink);
  for (const Ref<TouchDragObject>& jewel : {_ring, _bracelet}) {
    jewel->SetPosition(Util::GetBoneWorldPos(_charHand, jewel == _ring ? "ring_0" : "bracelet_0"));
    jewel->SetParent(this);
    Arm(jewel, {.press = Then(&Burn_Stage_1::TakeJewel),
                .release = Then(&Burn_Stage_1::ReturnJewel),
                .drag = Then(&Burn_Stage_1::MoveJewel),
                .touchOrder = 11});
  }
  _slotTouchGuide->AddObject(_charHand->FindSlot("ring_0"));
  _slotTouchGuide->AddObject(_charHand->FindSlot("bracelet_0"));
  _slotTouchGuide->soundKey = "burn_6_object_guide";
  _slotTouchGuide->Play(kFirstHint);
}

// The carrying hand grips the tools and the shower, but the tray stands on its upturned palm.
void Burn_Stage_1::HoldTrayOnPalm(bool isOnPalm) {
  const Ref<SpriteRenderer> palm = _hand->Find<SpriteRenderer>("Back");
  palm->SetSprite(Sprite::Named(isOnPalm ? "cast/hand_tray_vuvu" : "cast/hand_back_vuvu"));
  palm->SetOrder(isOnPalm ? kPalmUnderTray : kGripOrder);
  _hand->Find("Front")->SetActive(!isOnPalm);
}

Slot Burn_Stage_1::SlotOf(const Ref<TouchDragObject>& jewel) const {
  return _charHand->FindSlot(jewel == _ring ? "ring_0" : "bracelet_0");
}

void Burn_Stage_1::TakeJewel(const Ref<TouchDragObject>& jewel) {
  _touchGuide->Pause();
  _slotTouchGuide->Pause();
  jewel->sprite->SetEnabled(true);
  SlotOf(jewel).SetAttachment({});
}

void Burn_Stage_1::MoveJewel(const Ref<TouchDragObject>& jewel) {
  const Ref<SpriteRenderer> outline = _handBlink.at(jewel == _ring ? 0 : 1);
  if (!Util::IsContains(jewel->TouchCollider(), outline->Position())) return;
  const int placed = ++_clearCnt;
  _slotTouchGuide->RemoveObject(SlotOf(jewel));
  jewel->SetEnabled(false);
  outline->SetActive(false);
  Play("burn_6_object_stick");
  Tween::Scale(jewel, 1, 0.3f).Linear();
  Tween::Jump(jewel, outline->Position(), 2, 0.3f).Linear().OnComplete(Then(&Burn_Stage_1::PlaceJewel, jewel, placed));
}

void Burn_Stage_1::PlaceJewel(const Ref<TouchDragObject>& jewel, int placed) {
  jewel->SetParent(_tray);
  jewel->Release(false);
  jewel->sprite->SetOrder(9);
  Spawn(kSuccess, jewel->Position());
  UISetter::Ggulung(jewel).OnComplete(Then([this, placed] {
    if (placed <= 1) return _slotTouchGuide->Play(kNextHint);
    Tween::LocalMoveX(_charHand, _charHand->LocalPosition().x + kUnderTap, kUnderTapSeconds).Ease(Ease::InOutSine);
    _hand->SlideOut().Delay(0.2f).OnStart(Playing("burn_6_hand_out")).OnComplete(Then([this] {
      HoldTrayOnPalm(false);
      After(0.3f, &Burn_Stage_1::StartStep, Step::Hold);
    }));
  }));
}

void Burn_Stage_1::ReturnJewel(const Ref<TouchDragObject>& jewel) {
  jewel->ComeBack(Then([this, jewel] {
    _slotTouchGuide->Play(kNextHint);
    const Slot slot = SlotOf(jewel);
    slot.SetAttachment(jewel == _ring ? "ring_0" : "bracelet_0");
    if (jewel == _bracelet) slot.SetAttachment(kBraceletLying);  // back on the counter, where it lay
    jewel->sprite->SetEnabled(false);
    SlotPunchScale(slot);
  }));
}

// A fixed squash and stretch of the slot's bone, whatever is asked for.
void Burn_Stage_1::SlotPunchScale(const Slot& slot, Vec2 /*punch*/, float /*duration*/, int /*vibrato*/) {
  const Bone bone = slot.GetBone();
  if (!bone) return;
  const Vec2 rest = bone.Scale();
  auto setX = [bone](float x) { bone.SetScale({x, bone.Scale().y}); };
  auto setY = [bone](float y) { bone.SetScale({bone.Scale().x, y}); };
  struct Beat {
    float at, seconds, x, y;
    Ease ease;
  };
  constexpr Beat kBeats[] = {{0, 0.08f, 0.1f, -0.1f, Ease::OutQuad},
                             {0.08f, 0.08f, -0.03f, 0.03f, Ease::InOutQuad},
                             {0.16f, 0.07f, 0.01f, -0.01f, Ease::InOutQuad},
                             {0.23f, 0.07f, 0, 0, Ease::InOutQuad}};
  Sequence punch = Tween::Sequence(this);
  float fromX = rest.x, fromY = rest.y;
  for (const Beat& beat : kBeats) {
    punch.Insert(beat.at, Tween::Value(this, fromX, rest.x + beat.x, beat.seconds, setX).Ease(beat.ease));
    punch.Insert(beat.at, Tween::Value(this, fromY, rest.y + beat.y, beat.seconds, setY).Ease(beat.ease));
    fromX = rest.x + beat.x;
    fromY = rest.y + beat.y;
  }
}

// --- Holding the hand under the water ---

void Burn_Stage_1::ArmHold() {
  _clearCnt = 0;
  _miniGauge->SetActive(true);
  Tween::Scale(_miniGauge, 1, 0.5f).From(0.f).Ease(Ease::OutBack);
  PlayAll({"gauge_in", "burn_7_blink"});
  _touchSpine->SetActive(true);
  Arm(_charHandTouch,
      {.press = Then(&Burn_Stage_1::PressHand), .release = Then(&Burn_Stage_1::ReleaseHand), .touchScale = 1});
  _charHand->onEvent.Add(Then(&Burn_Stage_1::HandleEvent));
  _handGuideHold->SetPosition(_touchSpine->Position());
  _handGuideHold->Play(kFirstHint);
}

void Burn_Stage_1::PressHand() {
  _touchGuide->Pause();
  _handGuideHold->Pause();
  _touchSpine->SetActive(false);
  Stop("burn_7_blink");
  _isPress = true;
  PlayAll({"burn_7_hand_select", "burn_7_water_bubble", "burn_7_hand_cooling"});
  _charHandParticle->SetActive(true);
  _charHand->Play("in").OnComplete(Then([this] {
    if (_isPress) _charHand->Loop("idle_02");
  }));
}

void Burn_Stage_1::OnFrame() {
  if (!InStep(Step::Hold) || !_isPress || _pressTime >= MAX_PRESS_TIME) return;
  _pressTime = std::clamp(_pressTime + Time::Delta(), 0.f, MAX_PRESS_TIME);
  const float share = _pressTime / MAX_PRESS_TIME;
  _miniGaugeFill->SetSize({kHoldGaugeFill.x, kHoldGaugeFill.y * share});
  _burnPatch.SetAlpha(kBurnShown - 0.4f * share);
  if (_pressTime >= MAX_PRESS_TIME) FinishHold();
}

// The hand leaves the water, whether the hold filled the gauge or was let go too soon.
void Burn_Stage_1::TakeHandOut(Action then) {
  _isPress = false;
  _charHandTouch->SetEnabled(false);
  Stop("burn_7_water_bubble");
  _charHandParticle->SetActive(false);
  _charHand->Play("out").OnComplete(std::move(then));
  _charHand->Queue("idle_01", true);
}

void Burn_Stage_1::FinishHold() {
  // The hand has been held long enough: what asks for it is no longer said.
  LeaveOutIfWaiting({"burn_6_hand_out", "burn_7_hand_cooling"});
  Tween::LocalMoveX(_charHand, _charHand->LocalPosition().x - kUnderTap - kClearOfTap, kUnderTapSeconds)
      .Ease(Ease::InOutSine);
  TakeHandOut(Then([this] {
    Play("gauge_out");
    // It fades as it shrinks, so that no stroke of its blue or of its drop is left as it goes.
    Tween::Scale(_miniGauge, 0, 0.5f).Ease(Ease::InBack);
    for (const Ref<SpriteRenderer>& part : _miniGauge->GetAllInChildren<SpriteRenderer>(Search::All))
      Tween::Fade(part, 0, 0.3f).Delay(0.1f);
    Play("burn_7_hand_particle");
    Spawn(kSuccess, _charHandRoot->Position());
    TurnTapOff();
    After(1, &Burn_Stage_1::StartStep, Step::Gauze);
  }));
}

void Burn_Stage_1::TurnTapOff() {
  const Ref<Node> hand = Find("BG/TapHand");
  const Vec3 atKnob = hand->LocalPosition();
  const float open = hand->Rotation();
  hand->SetActive(true);
  Tween::LocalMove(hand, atKnob, kTapReachSeconds)
      .From(atKnob + kTapReach)
      .Ease(Ease::OutQuad)
      .OnComplete(Then([=, this] {
        Tween::Rotate(hand, open + kTapTurn, kTapTurnSeconds).Ease(Ease::InOutSine);
        Tween::ScaleY(Find("BG/Water/Stream"), 0, kTapTurnSeconds).Ease(Ease::InQuad);
        UISetter::SetParticleEmission(_runningWater, false);
        Tween::LocalMove(hand, atKnob + kTapReach, kTapReachSeconds)
            .Delay(kTapTurnSeconds)
            .Ease(Ease::InQuad)
            .OnComplete(Then([hand] { hand->SetActive(false); }));
      }));
}

void Burn_Stage_1::ReleaseHand() {
  if (!_isPress) return;
  TakeHandOut(Then([this] {
    _charHandTouch->SetEnabled(true);
    _touchSpine->SetActive(true);
    Play("burn_7_blink");
    _handGuideHold->Play(kNextHint);
  }));
}

void Burn_Stage_1::HandleEvent(const AnimationEvent& event) {
  if (event.name == "particle_in") {
    Play("burn_7_hand_pull");
    Spawn(kPullIn, Util::GetBoneWorldPos(_charHand, "particle_in"));
  } else if (event.name == "particle_out") {
    Play("burn_7_hand_pull_out");
    Spawn(kPullOut, _charHandRoot->Position() + Vec3{0, -0.5f});
  }
}

// --- The blisters, and what goes on them ---

void Burn_Stage_1::ShowBlisters() {
  Play("narr_safe_89");
  for (int i = 0; i < std::ssize(_blisters); ++i) {
    Tween::Scale(_blisters[i], 1, 0.5f)
        .Ease(Ease::OutBack)
        .Delay(0.1f * static_cast<float>(i))
        .OnStart(Playing("burn_8_wound"));
  }
  After(0.7f, [this] {
    _stickerBar->selectStickerScale = 1;
    _stickerBar->pressSoundKey = "burn_8_object_select";
    _stickerBar->ShuffleItemImage();
    _stickerBar->In(_touchGuide, Then(&Burn_Stage_1::ArmGauze));
  });
}

void Burn_Stage_1::ArmGauze() {
  Arm(_stickerBar->selectSticker,
      {.release = Then(&Burn_Stage_1::ReturnGauze), .drag = Then(&Burn_Stage_1::MoveGauze), .touchScale = 1});
}

void Burn_Stage_1::MoveGauze() {
  if (!Util::IsContains(_stickerBar->selectSticker->TouchCollider(), _gauze->Position())) return;
  _stickerBar->QuizResult(_stickerBar->selectStickerResourcesName == "burn_quiz_gauze",
                          Then(&Burn_Stage_1::CoverBlisters));
}

void Burn_Stage_1::ReturnGauze() {
  Play("burn_8_object_put");
  _stickerBar->ComebackSticker(_stickerBar->selectSticker);
}

void Burn_Stage_1::CoverBlisters() {
  Play("burn_8_object_o");
  const Vec3 onTheBurn = _gauze->Position();
  _gauze->SetPosition(_stickerBar->selectSticker->Position());
  _gauze->SetActive(true);
  // Laid straight down flat over the whole burn, never lifted above the arm.
  Tween::Move(_gauze, onTheBurn, 0.3f).Ease(Ease::OutQuad).OnComplete(Then([this] {
    Spawn(kSuccess, _gauze->Position());
    Play("narr_safe_90", Then(&Burn_Stage_1::CheckClearStage));
    _face->Loop("07_burn/idle_03");
    UISetter::Ggulung(_gauze).OnComplete(Later(0.5f, [this] {
      _stickerBar->Out(Then([this] {
        Play("burn_8_particle");
        Spawn(kClosing);
        After(2.5f, &Burn_Stage_1::CheckClearStage);
      }));
    }));
  }));
}

// Words that ask for what the child has already done are left out if they still wait for the voice.
void Burn_Stage_1::LeaveOutIfWaiting(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) {
    LeaveOut(key);
  }
}

// The closing line and the closing sparkle each call it once; the later one clears.
void Burn_Stage_1::CheckClearStage() {
  if (_checkClearCnt++ == 1) Clear();
}

}  // namespace Game::Wardling::Scripts::_07_Burn
