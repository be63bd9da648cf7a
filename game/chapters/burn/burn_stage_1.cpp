/*
 * Plays the stage as a chain of steps: StartStep enters one and calls the method that sets it up,
 * and the touch handlers armed there lead to the next StartStep. Init looks up the objects that
 * the steps use, so it has to run first. The scissors keep one set of handlers for two steps,
 * which InStep tells apart. Cutting and cooling add up their progress in _moveDis and _dragTime,
 * which outlast a lifted finger, and each ends at a threshold short of the full way.
 */
#include "game/chapters/burn/burn_stage_1.h"

#include <algorithm>
#include <cmath>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_07_Burn {
namespace {

constexpr float kSlide = 0.6f;
constexpr float kScissorsTilt = 75;  // degrees; the blades then point along the cut
// The last twentieth is given to the player; FinishCut clears what is left of the cloth.
constexpr float kCutDone = 0.95f;
// The full sizes, from which Cut works out the width that remains.
constexpr Vec2 kCutLineSize{2.37f, 0.33f};
constexpr Vec2 kCutTopSize{2.42f, 2.08f};
constexpr Vec2 kCutBottomSize{2.18f, 5.64f};
constexpr Vec3 kRunningWaterAt{2.7f, -1.85f};
constexpr Vec2 kFullThermometer{0.93f, 3.73f};
// The fill sinks by this much for a full share. The water starts at a share of 0.8, when the
// height is about 3.73 - 2.64 = 1.09.
constexpr float kThermometerDrop = 3.3f;

// From the lever to the finger; zero when they are too close to tell a direction.
Vec3 DirectionTo(Vec3 from, Vec3 to) {
  // Depth is dropped, so the direction lies in the plane of the picture.
  const Vec3 offset{to.x - from.x, to.y - from.y, 0};
  const float length = std::hypot(offset.x, offset.y);
  return length <= 1e-5f ? Vec3{} : Vec3{offset.x / length, offset.y / length, 0};
}

}  // namespace

void Burn_Stage_1::Init() {
  _charHandRoot = Find<InOutObject>("CharHand");
  _charHand = _charHandRoot->Find<Skeleton>("Hand");
  _charHandTouch = _charHand->Get<TouchDragObject>();
  _cutLine = _charHand->Find<SpriteRenderer>("0/Cut/Image");
  _cutCollider = _cutLine->Get<Collider>();
  _hand = Find<InOutObject>("Hand");
  _scissors = _hand->Find<Skeleton>("Scissors");
  _scissorsTouch = _scissors->Get<TouchDragObject>();
  _scissorsFront = _scissors->Find<Skeleton>("Front");
  _scissorsParticle = _scissors->Find(_charName == "elon" ? "02_mini_tail" : "03_mini_tail");
  _charHandParticle = _charHand->Find("18_mini_fly_up");
  _plug = Find<TouchDragObject>("BG/Plug/0");
  _popup = Find<GamePopup>("Popup");
  _faucet = _popup->popupBack->Find<Skeleton>("Faucet");
  _water = _faucet->Find<Skeleton>("Water");
  _hot = _faucet->Find<TouchDragObject>("Hot");
  _cold = _faucet->Find<TouchDragObject>("ColdRoot/Cold");
  _gaugeFill = _popup->popupBack->Find<SpriteRenderer>("Gauge/Fill");
  _hotSteam_0 = _popup->popupBack->Find("04_mini_steam");
  _hotSteam_1 = _popup->popupBack->Find("05_mini_spread_spin");
  _showerHead = _hand->Find<TouchDragObject>("ShowerHead");
  _tray = _hand->Find("Tray");
  _ring = _charHand->Find<TouchDragObject>("Ring");
  _bracelet = _charHand->Find<TouchDragObject>("Bracelet");
  _miniGauge = Find("Gauge");
  _miniGaugeFill = _miniGauge->Find<SpriteRenderer>("Fill");
  _touchSpine = _charHand->Find("TouchSpine");
  _blisters = _charHand->Find("Blisters")->GetAllInChildren<SpriteRenderer>(Search::All);
  _stickerBar = Find<StickerBar>("StickerBar");
  _gauze = _charHand->Find("Guaze");
  _charHand->SetSkin(_charName);
  _burnPatch = _charHand->FindSlot("hand_1");
  _ringHeat = _charHand->FindSlot("ring_1");
  _braceletHeat = _charHand->FindSlot("bracelet_1");
  _face = _charHandRoot->Find<Skeleton>("Face/Head");
  _face->SetSkin(_charName);

  // The whole cloth and its cut part get the same picture, so the change from one to the other
  // does not show.
  UISetter::SetSprite(_bottom->Find("Image"), _atlas, ForChild("burn_cloth_bottom_{0}"));
  UISetter::SetSprite(_cutBottom, _atlas, ForChild("burn_cloth_bottom_{0}"));
  UISetter::SetSprite(_top->Find("Image"), _atlas, ForChild("burn_cloth_top_{0}"));
  UISetter::SetSprite(_cutTop, _atlas, ForChild("burn_cloth_top_{0}"));

  _slotTouchGuide = GetOrAdd<Burn_Stage_1_SlotGroupTouchGuide>();

  UISetter::SetSprite(_ring, _atlas, ForChild("burn_ring_{0}"));
  UISetter::SetSprite(_bracelet, _atlas, ForChild("burn_bracelet_{0}_2"));
  UISetter::SetSprite(_handBlink.at(0), _atlas, ForChild("burn_ring_{0}_dotline"));
  UISetter::SetSprite(_handBlink.at(1), _atlas, ForChild("burn_bracelet_{0}_dotline"));

  for (int i = 0; i < std::ssize(_blisters); ++i) {
    UISetter::SetSprite(_blisters[i], _atlas, Format("burn_blister_{0}_{1}", i, _charName));
    // Blister i belongs on the bone of the same number, so the order of the list has to match the
    // skeleton's names.
    _blisters[i]->SetPosition(Util::GetBoneWorldPos(_charHand, Format("blister_{0}", i)));
  }
  // Moved only now, because the searches above go through _charHand and would not find these
  // objects under another parent.
  _gauze->SetParent(handAttach);
  _charHand->Find("Blisters")->SetParent(handAttach);

  Play("narr_safe_22", Then(&Burn_Stage_1::StartStep, Step::Scissors));
}

void Burn_Stage_1::StartStep(Step step) {
  // When EnterStep refuses, nothing of the step is set up.
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Scissors: return BringScissors();
    case Step::Cut: return StartCutting();
    case Step::Plug: return ArmPlug();
    case Step::Lever: return _popup->Show(Then(&Burn_Stage_1::ArmLevers));
    case Step::Shower: return BringShower();
    case Step::Jewellery: return BringTray();
    case Step::Hold: return ArmHold();
    case Step::Gauze: return ShowBlisters();
  }
}

// --- The scissors to the dotted line ---

void Burn_Stage_1::BringScissors() {
  // The callbacks nest to keep the order: the arm arrives, the alert plays, and then the
  // narration, the blinking line and the hand start together. The scissors can be taken once the
  // hand has come to rest.
  _charHandRoot->SlideIn("burn_2_arm_in").OnComplete(Then([this] {
    Spawn(kArmIn, _charHandRoot->Position());
    Play("burn_2_arm_alert", Then([this] {
           Play("narr_safe_87");
           Play("burn_2_blink");
           UISetter::BlinkOutline(_cutLine);
           _hand->SlideIn("burn_2_hand_in").OnComplete(Then(&Burn_Stage_1::ArmScissors));
         }));
  }));
}

void Burn_Stage_1::ArmScissors() {
  // Taken out of the hand, so that they no longer move along with it.
  _scissors->SetParent(this);
  Arm(_scissorsTouch, {.press = Then(&Burn_Stage_1::TakeScissors),
                       .release = Then(&Burn_Stage_1::ReturnScissors),
                       .drag = Then(&Burn_Stage_1::MoveScissorsToLine)});
  Hint(_scissors, "burn_2_scissor_guide");
}

void Burn_Stage_1::TakeScissors() {
  _touchGuide->Pause();
  // From the Cut step on, a press starts the blades and no longer picks the scissors up.
  if (InStep(Step::Cut)) return Snip();
  Tween::Rotate(_scissors, kScissorsTilt, 0.3f);
  TakeFromHand(_hand);
  Play("burn_2_scissor_select");
}

void Burn_Stage_1::MoveScissorsToLine() {
  if (InStep(Step::Cut)) return Cut();
  if (!Util::IsIntersects(_scissorsTouch->TouchCollider(), _cutCollider)) return;
  // The drag ends here and both axes are locked. From now on the tween, and later Cut, place the
  // scissors, and the finger no longer pulls them off the line.
  _scissorsTouch->Release(false);
  _scissorsTouch->allowXAxis = false;
  _scissorsTouch->allowYAxis = false;
  // The step changes on arrival, so cutting starts from the beginning of the curve.
  UISetter::ObjectDirectMove(_scissors, _bezierCurve->GetPointAt(0), 0.3f).OnComplete(Then([this] {
    _scissors->SetOrder(4);
    StartStep(Step::Cut);
  }));
}

void Burn_Stage_1::ReturnScissors() {
  if (InStep(Step::Cut)) return CloseScissors();
  // Let go before reaching the line, they turn back upright and return to the hand, ready for
  // another try.
  Tween::Rotate(_scissors, 0, 0.3f);
  GiveBackToHand(_scissorsTouch, _hand);
}

// --- Cutting along it, from right to left ---

void Burn_Stage_1::StartCutting() {
  // The width of the curve from end to end. Cut divides the finger's travel by it to get a share
  // from 0 to 1.
  _distance = std::abs(_bezierCurve->GetPointAt(0).x - _bezierCurve->GetPointAt(1).x);
  _scissorsTouch->Release(true);
  _touchGuide->type = GroupTouchGuide::kSoundOnly;
  _touchGuide->onStartGuide = Then(&Burn_Stage_1::OpenScissors);
  _touchGuide->Play(kFirstHint);
}

// The idle hint: two snips, then still.
void Burn_Stage_1::OpenScissors() {
  // The two blades are separate skeletons, so both get the same queue to open and close together.
  for (const Ref<Skeleton>& blade : {_scissors, _scissorsFront}) {
    blade->Play("on");
    blade->Queue("on");
    blade->Queue("off");
  }
}

void Burn_Stage_1::Snip() {
  // A new press measures from where the finger is now, while _moveDis stays, so the cut goes on
  // from where it stopped.
  _startPos = InputManager::Instance().GetInputWorldPosition();
  _scissors->Loop("on");
  _scissorsFront->Loop("on");
  _scissorsParticle->SetActive(true);
  Play("burn_2_scissor");
}

void Burn_Stage_1::Cut() {
  const Vec3 finger = InputManager::Instance().GetInputWorldPosition();
  // _startPos stays at the farthest point to the left: from 5 to 4 adds 1, back to 4.5 and again
  // to 4 adds nothing, and on to 3 adds 1.
  if (_startPos.x - finger.x <= 0) return;  // only the way to the left counts, and only once
  _moveDis += _startPos.x - finger.x;
  _startPos = finger;
  const float t = _moveDis / _distance;

  // Aims a little beyond the new place, so the blades follow the bend of the curve. The heading is
  // taken before the scissors move.
  const Vec3 ahead = _bezierCurve->GetPointAt(t + 0.01f);
  const Vec3 here = _scissors->Position();
  // The tilt of the drawing comes off the heading: straight left is 180 degrees and gives a
  // rotation of 105.
  _scissors->SetRotation(std::atan2(ahead.y - here.y, ahead.x - here.x) * 180 / std::numbers::pi_v<float> -
                         kScissorsTilt);
  _scissors->SetPosition(_bezierCurve->GetPointAt(t));

  // A quick stroke can carry t past 1, and the clamp keeps the sizes from going negative. At t =
  // 0.4 the line is 2.37 * 0.6 = 1.42 wide.
  const float left = std::max(1 - t, 0.f);
  _cutLine->SetSize({kCutLineSize.x * left, kCutLineSize.y});
  _cutTop->SetSize({kCutTopSize.x * left, kCutTopSize.y});
  _cutBottom->SetSize({kCutBottomSize.x * left, kCutBottomSize.y});
  if (t >= kCutDone) FinishCut();
}

void Burn_Stage_1::CloseScissors() {
  // The finger was lifted with the cut unfinished, so the hint is started again.
  _touchGuide->Play(kNextHint);
  _scissors->Loop("off");
  _scissorsFront->Loop("off");
  _scissorsParticle->SetActive(false);
  Stop("burn_2_scissor");
}

void Burn_Stage_1::FinishCut() {
  for (const Ref<SpriteRenderer>& part : {_cutLine, _cutTop, _cutBottom}) part->SetSize({0, 0});
  // Brings the sum back to the threshold after a stroke that overshot it.
  _moveDis = kCutDone * _distance;
  InputManager::Instance().InputRelease();
  _scissorsTouch->SetEnabled(false);
  _hot->SetEnabled(false);
  _touchGuide->RemoveAllObject();
  _scissors->SetOrder(6);
  // Heading straight left, as at the end of a level cut.
  _scissors->SetRotation(180 - kScissorsTilt);
  Play("burn_3_stopper_particle");
  Spawn(kSuccess, _scissors->Position());

  _top->SetParent(this);
  UISetter::ObjectOut(_top, 6, kVertical, kSlide, "burn_2_fabric_out").Delay(0.5f);
  // One second falls late in the slide, which runs from 0.5 to 1.1 s. By then the cloth is on its
  // way out and can leave its mask and change its order.
  After(1, [this] {
    const auto image = _top->Find<SpriteRenderer>("Image");
    image->SetOrder(6);
    image->SetMaskInteraction(MaskInteraction::None);
  });
  // Scissors first, then the arm, and the next step when both are gone.
  UISetter::ObjectOut(_scissors, 9, !kVertical, kSlide).Delay(0.5f).OnComplete(Then([this] {
    _charHandRoot->SlideOut()
        .Delay(0.5f)
        .OnStart(Playing("burn_2_arm_out"))
        .OnComplete(Then(&Burn_Stage_1::StartStep, Step::Plug));
  }));
}

// --- The plug ---

void Burn_Stage_1::ArmPlug() {
  _plug->SetParent(this);
  Arm(_plug, {.press = Then(&Burn_Stage_1::PressPlug)});
  _touchGuide->type = GroupTouchGuide::kScale;
  Hint(_plug, "burn_3_plug_guide", 0.2f);
}

void Burn_Stage_1::PressPlug() {
  Play("burn_3_stopper_particle");
  Play("burn_3_stopper");
  Spawn(kSuccess, _plug->Position());
  _touchGuide->RemoveObject(_plug);
  _touchGuide->Pause();
  // The plug does not move: this object is hidden and its counterpart in the drain is shown
  // instead.
  _plug->SetActive(false);
  const Ref<Object> plugged = Find("BG/Plug/1");
  plugged->SetActive(true);
  UISetter::Ggulung(plugged);
  // The pause lets the plugged drain be seen before the popup covers it.
  After(1, &Burn_Stage_1::StartStep, Step::Lever);
}

// --- The cold tap, while the steam goes and the gauge cools ---

void Burn_Stage_1::ArmLevers() {
  // The hot lever answers only to a press, as it is the wrong one; the cold lever has to be
  // dragged round.
  Arm(_hot, {.press = Then(&Burn_Stage_1::PressHot), .touchScale = 1});
  Arm(_cold, {.press = Then(&Burn_Stage_1::PressCold),
              .release = Then(&Burn_Stage_1::ReleaseCold),
              .drag = Then(&Burn_Stage_1::TurnCold)});
  _handGuideCircle->Play(0.2f);
  // TurnCold rotates this parent, and the touch object below it goes round with it.
  _coldRoot = _faucet->Find("ColdRoot");
}

void Burn_Stage_1::PressHot() {
  _touchGuide->Pause();
  _handGuideCircle->Pause();
  Play("burn_4_lever_wrong");
  // Off while it shakes, so that quick taps do not pile up one shake on another.
  _hot->SetEnabled(false);
  UISetter::Shake(_hot).OnComplete(Then([this] {
    if (_isWaterRunning) return;  // the hot lever went off with the cold one
    _handGuideCircle->Play(kNextHint);
    _hot->SetEnabled(true);
  }));
}

void Burn_Stage_1::PressCold() {
  _touchGuide->Pause();
  _handGuideCircle->Pause();
  // The first direction to measure from. TurnCold replaces it at each event, so an angle covers
  // the way since the last event.
  _handleVector = DirectionTo(_cold->Position(), InputManager::Instance().GetInputWorldPosition());
}

void Burn_Stage_1::TurnCold() {
  const Vec3 d = DirectionTo(_cold->Position(), InputManager::Instance().GetInputWorldPosition());
  // Unclamped: rounding can put the product of two unit vectors past 1, and such an event turns nothing.
  const float angle = std::acos(d.x * _handleVector.x + d.y * _handleVector.y) * 180 / std::numbers::pi_v<float>;
  // The sign of the cross product tells the sense: from (1, 0) to (0, 1) it is 1, so
  // anticlockwise. The angle is 90 degrees there, of which the lever turns 36. Zero counts as
  // anticlockwise.
  const bool isAnticlockwise = _handleVector.x * d.y - _handleVector.y * d.x >= 0;
  if (isAnticlockwise && !std::isnan(angle)) {
    _coldRoot->SetRotation(_coldRoot->Rotation() + 0.4f * angle);
    PlayUnlessPlaying("burn_4_lever");
    PlayUnlessPlaying("burn_4_water_stream");
    UISetter::SetDifferentAnimation(_faucet, "idle_02", true);
    UISetter::SetDifferentAnimation(_water, "idle_02", true);
    // Cooling is earned by time, not by angle: an event that turns the lever the right way adds
    // the length of one frame.
    _dragTime += Time::Delta();
  }
  // Kept after a clockwise move too, so that the way back is measured from where the finger turned
  // round.
  _handleVector = d;
  ShowCooling(_dragTime / MAX_DRAG_TIME);
}

void Burn_Stage_1::ShowCooling(float share) {
  _gaugeFill->SetSize({kFullThermometer.x, kFullThermometer.y - kThermometerDrop * share});
  // The bands follow the cooling: steam below 0.33, a green gauge up to 0.66, a blue one with the
  // second effect up to 0.8, and then the running water.
  if (share < 0.33f) {
    // Turning only the wrong way brings no steam.
    if (_dragTime <= 0) return;
    // This runs at each drag event, so the sound is started just when the steam is not yet
    // showing.
    if (!_hotSteam_0->IsActiveSelf()) Play("burn_4_hot_steam");
    _hotSteam_0->SetActive(true);
  } else if (share < 0.66f) {
    Stop("burn_4_hot_steam");
    UISetter::SetParticleEmission(_hotSteam_0, false);
    _gaugeFill->SetColor(Util::HexToColor("#65e300"));
  } else if (share < 0.8f) {
    Play("burn_4_cool_01");
    _hotSteam_1->SetActive(true);
    _gaugeFill->SetColor(Util::HexToColor("#00a8ff"));
  } else if (_dragTime >= 0.8f * MAX_DRAG_TIME) {
    // The last fifth is not asked for: with a MAX_DRAG_TIME of 5 s the water would run after 4.
    RunWater();
  }
}

void Burn_Stage_1::RunWater() {
  // The hot lever may still be shaking, and the end of its shake checks this flag before switching
  // the lever on again.
  _isWaterRunning = true;
  UISetter::SetParticleEmission(_hotSteam_1, false);
  Play("burn_4_lever_particle");
  Spawn(kSuccess, _cold->Position());
  _dragTime = 0.8f * MAX_DRAG_TIME;
  _cold->Release(false);
  _hot->SetEnabled(false);
  _faucet->Loop("idle_01");
  _water->Loop("idle_01");
  _touchGuide->RemoveAllObject();
  _handGuideCircle->Pause();
  Stop("burn_4_lever");
  _runningWater = Spawn(kRunningWater, kRunningWaterAt, this);
  Find("BG/Water")->SetActive(true);
  // The water runs for a second in view, then the popup hides, and the shower step follows 0.3 s
  // after that.
  After(1, [this] {
    Stop("burn_4_water_stream");
    _popup->Hide(Later(0.3f, &Burn_Stage_1::StartStep, Step::Shower));
  });
}

void Burn_Stage_1::ReleaseCold() {
  // _dragTime is left alone, so the next turn continues the cooling from where it stopped.
  _handGuideCircle->Play(kNextHint);
  Stop("burn_4_lever");
}

void Burn_Stage_1::Describe(Fields& fields) {
  GameStage::Describe(fields);
  // Init and the steps use these members without looking them up, so they have to be filled in
  // before Init runs.
  fields("bezierCurve", _bezierCurve);
  fields("handGuideCircle", _handGuideCircle);
  fields("handGuideHold", _handGuideHold);
  fields("top", _top);
  fields("bottom", _bottom);
  fields("cutTop", _cutTop);
  fields("cutBottom", _cutBottom);
  fields("handAttach", handAttach);
  fields("handBlink", _handBlink);
}

}  // namespace Game::Wardling::Scripts::_07_Burn
