/*
 * Plays the bedside care as five steps: massage, warming the pack, laying it on the tummy, the
 * drink, and Vuvu's flight into the mouth. StartStep opens each one; within a step the methods
 * hand on to each other through touch handlers and the ends of tweens, sounds and animations, and
 * the last one starts the next step or clears the stage. The hand, the child and the pack are
 * shared between steps, so each step relies on the state in which the one before left them.
 */
#include "game/chapters/food/food_stage_1.h"

#include "game/common/particle_trail_scaler.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_06_Food {
namespace {

// ShowPattern reads _patterns with at(), so the scene needs at least this many patterns.
constexpr int kStrokes = 2;
constexpr float kHandOutY = -7.7f;
constexpr Vec3 kPackRest{0.4f, -0.08f};  // in the popup
constexpr Vec2 kFullGauge{0.49f, 3.16f};
constexpr float kThinSteamFrom = 0.3f;
constexpr float kThickSteamFrom = 0.7f;
constexpr float kShrinkSeconds = 1.5f;
// Mum watches from beside the bed in the room; close up she steps aside, out of view at every shape.
constexpr float kMumBesideBedX = -5.9f;
constexpr float kMumAsideX = -9.6f;

}  // namespace

void Food_Stage_1::Init() {
  _character = ShowChild();
  _characterInOut = _character->Get<InOutObject>();
  _hand = Find<InOutObject>("Hand_0");
  _popup = Find<GamePopup>("Popup");
  _hotPack = _popup->popupBack->Find<TouchDragObject>("HotPack");
  _hot = _hotPack->Find<SpriteRenderer>("Hot");
  // Found by place, not by name: the thick steam must stay the pack's second child and the thin
  // steam its third.
  _hotPackSteam_0 = _hotPack->Child(1);
  _hotPackSteam_1 = _hotPack->Child(2);
  _gaugeFill = _popup->popupBack->Find<SpriteRenderer>("Gauge/Fill");
  _gaugeIcon = _popup->popupBack->Find("Gauge/Icon");
  _hotPackDotLine = Find<SpriteRenderer>("Char/DotLine");
  _stickerBar = Find<StickerBar>("StickerBar");
  _charterMouthCollider = Find<Collider>("Char/MouthCollider");
  _drink = Find<Skeleton>("Drink");
  _vuvu = Find<Skeleton>("Vuvu");
  _patterns = Find("Patterns")->GetAllInChildren<Food_Stage_1_Pattern>(Search::All);
  for (const auto& pattern : Util::ShuffleArray(_patterns)) pattern->closeCallback = Then(&Food_Stage_1::ClosePattern);

  PlayAll({"poison_2_{0}_ready", "narr_safe_79"});
  After(1, &Food_Stage_1::StartStep, Step::Massage);
}

void Food_Stage_1::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Massage: return ZoomIn();
    case Step::WarmPack: return ZoomOut();
    case Step::LayPack: return OfferPack();
    case Step::Drink: return AskForDrink();
    case Step::HeroGoesIn: return AcheAgain();
  }
}

// All four tweens last equally long, so the end of the returned one stands for the whole move. The
// room's scale also places Mum: 0.82 puts her beside the bed, 1 puts her aside.
Tween Food_Stage_1::FrameChild(float roomScale, float childScale, Vec3 childPlace) {
  constexpr float kSeconds = 0.5f;
  Tween::Scale(Find("BG"), roomScale, kSeconds).Linear();
  Tween::LocalMoveX(Find("BG/Mum"), roomScale < 1 ? kMumBesideBedX : kMumAsideX, kSeconds).Linear();
  Tween::Scale(_character, childScale, kSeconds).Linear();
  return Tween::LocalMove(_character, childPlace, kSeconds).Linear();
}

// --- The massage ---

void Food_Stage_1::ZoomIn() {
  _touchGuide->soundKey = "poison_2_star_guide";
  FrameChild(1, 1, _characterInOut->destPos).OnComplete(Then(&Food_Stage_1::ShowPattern));
}

void Food_Stage_1::ShowPattern() { _patterns.at(_clearCnt)->Show(_touchGuide); }

void Food_Stage_1::ClosePattern(const Ref<BezierCurve>& curve) {
  // Counted before the rub, so that until the next ShowPattern the pattern in hand is at _clearCnt
  // - 1, where EndRub looks for it.
  ++_clearCnt;
  const Vec3 start = curve->GetPointAt(0);
  // Straight below the start of the curve, so that the hand rises onto the point where the rub
  // begins.
  _hand->SetPosition({start.x, kHandOutY});
  UISetter::ObjectIn(_hand, start.y, kVertical, 0.5f, "poison_2_hand_in").Delay(0.1f).OnComplete(Then([this, curve] {
    Tween::Scale(_hand, 0.8f, 0.2f).Delay(0.1f).OnComplete(Then(&Food_Stage_1::Rub, curve));
  }));
}

void Food_Stage_1::Rub(const Ref<BezierCurve>& curve) {
  _character->Loop("06_food/massage");
  PlayAll({"poison_2_{0}_massage", "poison_2_hand_massage"});
  // The ratio runs from 0 to 1, taking the hand from the curve's start, where it already is, to
  // its end.
  const auto follow = [this, curve](float ratio) { _hand->SetPosition(curve->GetPointAt(ratio)); };
  Tween::Value(this, 0, 1, 0.6f, follow).Linear().Delay(0.1f).OnComplete(Then([this] {
    Tween::Scale(_hand, 1, 0.2f).Delay(0.1f).OnComplete(Then(&Food_Stage_1::EndRub));
  }));
}

void Food_Stage_1::EndRub() {
  _character->Loop("06_food/idle_01");
  _patterns.at(_clearCnt - 1)->Hide();
  // After the first stroke the count is 1, so the second pattern follows; after the second it is
  // 2, and the warm pack's turn comes.
  const Action next = _clearCnt < kStrokes ? Action(Then(&Food_Stage_1::ShowPattern))
                                           : Later(0.5f, &Food_Stage_1::StartStep, Step::WarmPack);
  UISetter::ObjectOut(_hand, kHandOutY, kVertical, 0.4f).Delay(0.1f).OnComplete(next);
}

// --- Shaking the pack warm ---

void Food_Stage_1::ZoomOut() {
  Play("poison_2_zoom_out");
  FrameChild(0.82f, _charName == "jackjack" ? 0.55f : 0.44f, _characterInOut->startPos).OnComplete(Later(0.3f, [this] {
    _popup->Show(Then(&Food_Stage_1::DropPackIn));
  }));
}

void Food_Stage_1::DropPackIn() {
  UISetter::ObjectFall(_hotPack, kPackRest.y, 0.6f, "poison_3_hotpack_in").OnComplete(Then([this] {
    UISetter::Ggulung(_hotPack).OnComplete(Then(&Food_Stage_1::ArmColdPack));
  }));
}

void Food_Stage_1::ArmColdPack() {
  // The boundary is set on the shared InputManager, not on the pack, so FinishWarming has to lift
  // it before the later drags across the room.
  InputManager::Instance().SetMovableBoundary(_popup->popupBack->Find<BoxCollider>("InputBoundrary"));
  Arm(_hotPack, {.press = Then(&Food_Stage_1::TakeColdPack),
                 .release = Then(&Food_Stage_1::PutColdPackDown),
                 .drag = Then(&Food_Stage_1::ShakePack),
                 .touchScale = 1.1f});
  _handGuide->Play(0.2f);
}

void Food_Stage_1::TakeColdPack() {
  Play("poison_3_hotpack_select");
  _handGuide->Pause();
}

// Runs on each drag call and adds that frame's time. The sum is not reset on release, so a child
// who lets go keeps the warmth: 1 s in one grab and 1 s in the next give 2 / 4 = 0.5.
void Food_Stage_1::ShakePack() {
  constexpr float kTiltPerUnit = -15 / 1.59f;  // degrees
  PlayUnlessPlaying("poison_3_hotpack_shake");
  // The pack leans with its distance from the resting place: 1.59 units to the right turn it by
  // -15 degrees, the same to the left by 15.
  _hotPack->SetRotation((_hotPack->Position().x - kPackRest.x) * kTiltPerUnit);
  _dragTime += Time::Delta();
  ShowWarmth(Clamp01(_dragTime / MAX_DRAG_TIME));
  if (_dragTime > MAX_DRAG_TIME) FinishWarming();
}

void Food_Stage_1::ShowWarmth(float warmth) {
  _hot->SetAlpha(warmth);
  // Half warm, the fill is 1.58 high. The icon is placed from the fill's new size, so this line
  // must come first.
  _gaugeFill->SetSize({kFullGauge.x, warmth * kFullGauge.y});
  _gaugeIcon->SetPosition(_gaugeFill->Position() + Vec3{0, _gaugeFill->Size().y});
  // With 4 s of shaking, thin steam starts at 1.2 s and thick steam at 2.8 s. At full warmth this
  // returns too, so the steam sound is not started again as the pack settles.
  if (warmth < kThinSteamFrom || warmth >= 1) return;
  if (warmth < kThickSteamFrom) {
    _hotPackSteam_1->SetActive(true);
  } else {
    // Stopping the emission, not hiding the object, lets the thin puffs already in the air fade
    // while the thick steam begins.
    UISetter::SetParticleEmission(_hotPackSteam_1, false);
    _hotPackSteam_0->SetActive(true);
  }
  PlayUnlessPlaying("poison_3_hotpack_steam");
}

// Brings the pack back to rest, whether let go or warm enough. The jump takes 0.2 s and the
// returned tween is the turn, so turnSeconds must be no shorter if the pack is to have landed when
// the caller goes on.
Tween Food_Stage_1::SettlePack(float turnSeconds) {
  Stop("poison_3_hotpack_shake");
  _hotPack->Release(false);
  Tween::LocalJump(_hotPack, kPackRest, 0.5f, 0.2f);
  return Tween::Rotate(_hotPack, 0, turnSeconds);
}

void Food_Stage_1::PutColdPackDown() {
  _handGuide->Play(kNextHint);
  // The pack is enabled again after it has landed, straightened and finished its wobble, so that a
  // new grab starts from rest. FinishWarming leaves this out, as the shaking is over.
  SettlePack(0.2f).OnComplete(
      Then([this] { UISetter::Ggulung(_hotPack).OnComplete(Then([this] { _hotPack->SetEnabled(true); })); }));
}

void Food_Stage_1::FinishWarming() {
  InputManager::Instance().SetMovableBoundary(nullptr);
  SettlePack(0.3f).OnComplete(Then(&Food_Stage_1::ShowWarmPack));
}

void Food_Stage_1::ShowWarmPack() {
  Spawn(kWarmPuff, _hotPack->Position());
  Play("poison_3_hotpack_particle");
  UISetter::Ggulung(_hotPack).OnComplete(Later(0.5f, &Food_Stage_1::ClosePopup));
}

void Food_Stage_1::ClosePopup() {
  Play("narr_safe_80");
  _popup->Hide(Then([this] {
    Play("poison_4_{0}_sick");
    After(0.5f, &Food_Stage_1::StartStep, Step::LayPack);
  }));
}

// --- Laying it on the tummy ---

void Food_Stage_1::OfferPack() {
  Play("poison_3_hotpack_blink");
  _hotPackDotLine->SetActive(true);
  Util::AttachToBone(_character, ForChild("{0}_hotpack"), _hotPackDotLine, true, true, true);
  UISetter::BlinkOutline(_hotPackDotLine);

  // The massage moved the hand away from its own start, so it is put back before it comes in.
  _hand->SetLocalPosition(_hand->startPos);
  // From here on _hotPack is the pack in the hand, which is the one that AcheAgain later throws
  // off.
  _hotPack = _hand->Find<TouchDragObject>("HotPack");
  _hotPack->SetActive(true);
  BringHand(_hand, "poison_4_hand_in").OnComplete(Then(&Food_Stage_1::ArmWarmPack));
}

void Food_Stage_1::ArmWarmPack() {
  _hotPack->SetParent(this);
  Arm(_hotPack, {.press = Then(&Food_Stage_1::TakeWarmPack),
                 .release = Then(&Food_Stage_1::ReturnWarmPack),
                 .drag = Then(&Food_Stage_1::MoveWarmPack)});
  Hint(_hotPack, "poison_4_hotpack_guide");
}

void Food_Stage_1::TakeWarmPack() {
  TakeFromHand(_hand);
  UISetter::SetParticleEmission(_hotPack->Child(0), false);
}

void Food_Stage_1::MoveWarmPack() {
  const Vec3 tummy = _hotPackDotLine->Position();
  // The pack counts as laid when its touch area covers the middle of the dotted outline. It is
  // disarmed before the jump, so that the finger cannot pull against the tween.
  if (!Util::IsContains(_hotPack->TouchCollider(), tummy)) return;
  Disarm(_hotPack);
  Tween::Jump(_hotPack, tummy, 2, 0.3f).Linear().OnComplete(Then(&Food_Stage_1::StickPack));
}

void Food_Stage_1::ReturnWarmPack() { GiveBackToHand(_hotPack, _hand); }

void Food_Stage_1::StickPack() {
  PlayAll({"poison_4_hotpack_stick", "poison_4_hotpack_steam"});
  Spawn(kSuccess, _hotPack->Position());
  _hotPackDotLine->SetActive(false);
  UISetter::Ggulung(_hotPack).OnComplete(Then([this] {
    Play("poison_4_{0}_relax");
    After(1, &Food_Stage_1::StartStep, Step::Drink);
    _character->Loop("06_food/idle_02");
  }));
}

// --- Which drink? ---

void Food_Stage_1::AskForDrink() {
  // The bar comes a second before the question's own length is up, from when it was asked, even if the line waits.
  After(Sound::Say(*this, "narr_safe_81").length - 1, &Food_Stage_1::OfferDrinks);
}

void Food_Stage_1::OfferDrinks() {
  // Measured once, before the drinking and the hurt animation move the child. FlyIntoMouth aims at
  // this same point later.
  _charterMouthPos = Util::GetBoneWorldPos(_character, ForChild("{0}_mouth"));
  _charterMouthCollider->SetPosition(_charterMouthPos + Vec3{0.5f, -0.14f});
  _stickerBar->selectStickerScale = 1;
  _stickerBar->pressSoundKey = "poison_5_object_select";
  _stickerBar->ShuffleItemImage();
  _stickerBar->In(_touchGuide, Then(&Food_Stage_1::ArmDrink));
}

void Food_Stage_1::ArmDrink() {
  Arm(_stickerBar->selectSticker,
      {.release = Then(&Food_Stage_1::ReturnDrink), .drag = Then(&Food_Stage_1::MoveDrink), .touchScale = 1});
}

void Food_Stage_1::MoveDrink() {
  if (!Util::IsIntersects(_stickerBar->selectSticker->TouchCollider(), _charterMouthCollider)) return;
  // The answer is recognised by the sticker's resource name, so this string has to match the name
  // of the drink's picture in the bar.
  _stickerBar->QuizResult(_stickerBar->selectStickerResourcesName == "food_quiz_drink",
                          Then(&Food_Stage_1::BringWater));
}

void Food_Stage_1::ReturnDrink() {
  Play("poison_5_object_put");
  _stickerBar->ComebackSticker(_stickerBar->selectSticker);
}

void Food_Stage_1::BringWater() {
  // Placed before it is shown, so that the drink takes over exactly where the sticker was dropped.
  _drink->SetPosition(_stickerBar->selectSticker->Position());
  _drink->SetActive(true);
  Tween::Jump(_drink, Util::GetBoneWorldPos(_character, ForChild("{0}_drink")), 2, 0.3f)
      .Linear()
      .OnComplete(Then(&Food_Stage_1::Sip));
}

void Food_Stage_1::Sip() {
  Play("poison_5_object_o");
  Spawn(kSuccess, _drink->Position());
  // The closing line starts a second before the drinking sound ends: after 2 s if that lasts 3.
  // The next step waits for the end of the line, not for the animation.
  After(Sound::Play("poison_5_drink").length - 1,
        [this] { Play("narr_safe_82", Then(&Food_Stage_1::StartStep, Step::HeroGoesIn)); });

  // Attached after the jump has ended, so that the tween and the bone do not both move the drink.
  Util::AttachToBone(_character, ForChild("{0}_drink"), _drink, true, false, true);
  PlayThenLoop(_character, "06_food/drink", "06_food/idle_02", Then(&Food_Stage_1::TakeWaterAway));
  _drink->Play("drink");
  After(0.5f, [this] { _stickerBar->Out(); });
}

void Food_Stage_1::TakeWaterAway() {
  // Let go of the bone first, or the follower would hold the drink back while it slides out.
  _drink->Get<BoneFollower>()->SetEnabled(false);
  UISetter::ObjectOut(_drink, 9.2f, kHorizontal, 0.6f, "poison_2_hand_out").Delay(0.2f);
}

// --- Vuvu goes in ---

void Food_Stage_1::AcheAgain() {
  PlayAll({"poison_5_hotpack_out", "poison_5_{0}_cry"});
  After(1, &Food_Stage_1::CallVuvu);
  Tween::Jump(_hotPack, {5, -7}, 4, 0.5f).Linear();
  _character->Loop("06_food/hurt");
}

void Food_Stage_1::CallVuvu() {
  PlayAll({"poison_5_hero_in", "poison_5_vuvu_yap"});
  _vuvu->SetActive(true);
  Tween::LocalMove(_vuvu, _vuvu->Get<InOutObject>()->destPos, 1.3f)
      .Ease(Ease::InCubic)
      .OnComplete(Then(&Food_Stage_1::Shrink));
}

// The trail is hidden while Vuvu shrinks in place, and FlyIntoMouth shows it again. That call
// waits kShrinkSeconds, the length of the tween, so the flight starts from the scale of 0.15.
void Food_Stage_1::Shrink() {
  _vuvu->Child(0)->SetActive(false);
  FitTrail();
  Play("poison_5_vuvu_trans");
  _vuvu->Loop("06_food/power");
  Tween::Scale(_vuvu, 0.15f, kShrinkSeconds).Linear();
  After(kShrinkSeconds, &Food_Stage_1::FlyIntoMouth);
}

void Food_Stage_1::FlyIntoMouth() {
  _vuvu->Loop("06_food/fly_up");
  _vuvu->Child(0)->SetActive(true);
  Tween::Jump(_vuvu, _charterMouthPos, 1, 0.8f).Linear().Delay(0.2f);
  // Same delay and length as the jump, so that Vuvu shrinks to nothing just on reaching the mouth.
  // The ease keeps the loss for the end: halfway through, a quarter is gone, and 0.15 has become
  // about 0.11.
  Tween::Scale(_vuvu, 0, 0.8f)
      .Ease(Ease::InQuad)
      .Delay(0.2f)
      .OnUpdate(Then(&Food_Stage_1::FitTrail))
      .OnComplete(Then([this] {
        _vuvu->SetActive(false);
        ClearAfter(0.5f);
      }));
}

// Sizes the trail from Vuvu's present scale: 0.15 gives 0.225. The flight calls it on each update,
// so the trail dwindles along with Vuvu.
void Food_Stage_1::FitTrail() { _vuvu->Child(0)->Get<ParticleTrailScaler>()->ChangeScale(_vuvu->Scale().x * 1.5f); }

}  // namespace Game::Wardling::Scripts::_06_Food
