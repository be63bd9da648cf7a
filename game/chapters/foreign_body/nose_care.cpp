// In a close-up, the doctor's pump blows the bead out of the nose, and a swab spreads cream on the sore rim.
#include "game/chapters/foreign_body/foreign_body_stage_2.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {
namespace {

constexpr int kPumpPresses = 4;
constexpr Vec3 kPumpTipToBulb{2.6f, -1.4f};
constexpr float kBlockedNostrilX = -0.84f;   // from the nose's front layer
constexpr Vec3 kCreamTrayAt{2.45f, -1.75f};  // inside the close-up's frame, clear of the child
constexpr float kDoctorStepAside = 0.8f;     // as she fades, so that she comes and leaves whole, not through the frame
constexpr float kToolStepAside = 0.4f;
// The way the glove comes to the swab, along the sleeve, and how long it takes. The swab can be taken halfway through
// its turn in the glove, so that it is ready while it still moves: the jar's dip, this reach and that half turn
// together last as the dip alone did.
constexpr Vec3 kSwabArmReach{2.1f, -0.68f};
constexpr float kSwabReachSeconds = 0.25f;
constexpr float kSwabTurnBeforeReady = 0.1f;

}  // namespace

// --- The pump ---

void ForeignBody_Stage_2::ShowNose() {
  _popup = Find<ForeignBody_Popup>("Popup");
  _popup->popupBack->Get<SpriteRenderer>()->SetSprite(SpriteOf("toy_popup_back_1_{0}"));
  _noseBack = _popup->popupBack->Find<Skeleton>("NoseBack");
  _noseFront = _noseBack->Find<Skeleton>("NoseFront");
  _airTank = _popup->popupBack->Find<TouchDragObject>("AirTank");
  Play("narr_safe_40");
  _popup->Show(Then(&Self::BringPump));
  _noseBack->SetSkin(_charName);
  _noseFront->SetSkin(_charName);
}

void ForeignBody_Stage_2::BringPump() {
  After(0.2f, Playing("gunk_7_pump_in"));
  // The doctor steps in from beside the child as she appears, and leaves the same way.
  constexpr float kStepIn = 0.8f;
  const Vec3 place = _airTank->Get<InOutObject>()->destPos;
  _airTank->SetLocalPosition({place.x + kDoctorStepAside, place.y, _airTank->LocalPosition().z});
  _airTank->SetActive(true);
  Tween::Fade(_airTank->Get<Skeleton>(), 1, kStepIn).From(0.f).Linear();
  Tween::LocalMoveX(_airTank, place.x, kStepIn).Ease(Ease::OutCubic).OnComplete(Then([this] {
    UISetter::Ggulung(_noseBack).OnComplete(Then(&Self::ArmPump));
  }));
}

void ForeignBody_Stage_2::ArmPump() {
  Arm(_airTank, {.press = Then(&Self::OnPress), .touchScale = 1});
  PointAt(_airTank->Position() + kPumpTipToBulb);
}

void ForeignBody_Stage_2::Pump() {
  if (_airTank->spine->AnimationName() != "off") return;
  PlayAll({"gunk_7_pump", "gunk_7_pump_particle"});
  _handGuide->Pause();
  Spawn(kPumpPressed, _handGuide->Position());
  PlayThenLoop(_airTank->spine, "on", "off");

  const std::string blow = Format("blow_0{0}", ++_clearCnt);
  const Vec3 nostril = _noseFront->Position() + Vec3{kBlockedNostrilX, 0};
  _noseBack->Play(blow).OnComplete(Then(&Self::AfterBlow));
  if (_clearCnt < kPumpPresses) {
    Spawn(kPumpPuff, nostril - Vec3{0, 0.1f * static_cast<float>(_clearCnt) + 0.1f});
    return PlayThenLoop(_noseFront, blow, "idle");
  }
  _airTank->Release(false);  // a further press would stop it from sliding out
  _noseFront->Play(blow);
  After(0.6f, [this, nostril] {
    Play("gunk_7_snot_out");
    Spawn(kNoseCleared, nostril - Vec3{0, 0.3f});
  });
}

// The back layer holds its last pose, which shows how far the bead has come.
void ForeignBody_Stage_2::AfterBlow() {
  if (_clearCnt < kPumpPresses) return _handGuide->Play(kNextHint);
  UISetter::Ggulung(_noseBack);
  UISetter::ObjectOut(_airTank, _airTank->LocalPosition().x + kDoctorStepAside, kHorizontal, InOutObject::kSlideSeconds,
                      "gunk_7_pump_out")
      .OnComplete(Later(0.5f, &Self::StartStep, Step::Cream));
  Tween::Fade(_airTank->spine, 0, InOutObject::kSlideSeconds).Linear();
}

// --- The cream ---

void ForeignBody_Stage_2::OfferCream() {
  _swap = Find<TouchDragObject>("Swap");
  _swabArm = _popup->Find<SpriteRenderer>("Panel/SwabArm");
  _vaseline = _hand->Find<Skeleton>("Vaseline");
  _scratch = _noseBack->Find<Scratch>("Scratch");
  Util::AttachToBone(_noseBack, "vaseline", _scratch, true, true, true);
  _scratch->SketchInit();

  _vaseline->SetActive(true);
  _hand->SetLocalPosition({kCreamTrayAt.x, kCreamTrayAt.y, _hand->LocalPosition().z});
  isHandOut = false;
  constexpr float kPop = InOutObject::kSlideSeconds;
  UISetter::ObjectIn(_hand, kCreamTrayAt.y, kVertical, kPop, "gunk_8_hand_in").OnComplete(Then(&Self::DipSwab));
  Tween::Scale(_hand, 1, kPop).From(0.f).Ease(Ease::OutBack);
  Tween::Scale(_swap, 1, kPop).From(0.f).Ease(Ease::OutBack);
  Play("gunk_8_blink");
  UISetter::BlinkOutline(_noseBack->Find<SpriteRenderer>("Blink"));
}

void ForeignBody_Stage_2::DipSwab() {
  Play("gunk_8_cream_scoop");
  _swap->Get<Skeleton>()->Play("dip");
  _vaseline->Play("dip").OnComplete(Then(&Self::TakeSwab));
}

// Mabu's glove reaches in along his sleeve, from beyond the close-up's frame, and takes the swab out of the jar,
// turning it level, its cream towards the child, for her to guide.
void ForeignBody_Stage_2::TakeSwab() {
  _swabInGlove = true;
  _swabArmAway = 1;
  FollowSwab();
  Tween::Value(_swabArm, 1, 0, kSwabReachSeconds, [this](float away) { _swabArmAway = away; })
      .Linear()
      .OnComplete(Then([this] {
        _swap->Get<Skeleton>()->Play("held");
        After(kSwabTurnBeforeReady, Then(&Self::ArmSwab));
      }));
}

void ForeignBody_Stage_2::ArmSwab() {
  ArmTool(_swap);
  _scratch->SketchStart();
  _scratch->onPaintComplete.Add(Then(&Self::OnScrachComplete));
  _scratch->PlaySound.Add(Then([this] { PlayUnlessPlaying("gunk_8_cream_swab"); }));
}

// Mabu's sleeve and palm, behind the swab once his glove has it; his fingers are the swab's own.
void ForeignBody_Stage_2::FollowSwab() {
  constexpr Vec3 kSwabToHand{0.4f, 0};
  _swabArm->SetActive(_swabInGlove);
  if (!_swabInGlove) return;
  const Vec3 hand = _swap->Position() + kSwabToHand + kSwabArmReach * _swabArmAway;
  _swabArm->SetPosition({hand.x, hand.y, _swabArm->Position().z});
}

void ForeignBody_Stage_2::OnScrachComplete() {
  Disarm(_swap);
  _touchGuide->Pause();
  _scratch->isTouchReady = false;
  Stop("gunk_8_cream_swab");
  Tween::Fade(_noseBack->Find<SpriteRenderer>("Blink"), 0, 0.25f).Linear();
  // The swab, the jar and the tray fade where they are, so that nothing crosses the frame.
  constexpr float kDelay = 0.7f;
  constexpr float kFade = InOutObject::kSlideSeconds;
  UISetter::ObjectOut(_swap, _swap->LocalPosition().x + kToolStepAside, kHorizontal, kFade, "gunk_8_cream_out")
      .Delay(kDelay)
      .OnComplete(Then(&Self::AdmireNose));
  Tween::Fade(_swap->spine, 0, kFade).Delay(kDelay).Linear();
  Tween::Fade(_swabArm, 0, kFade).Delay(kDelay).Linear();
  Tween::Fade(_vaseline, 0, kFade).Delay(kDelay).Linear();
  Tween::Fade(_hand->Find<SpriteRenderer>("Tray"), 0, kFade).Delay(kDelay).Linear();
}

void ForeignBody_Stage_2::AdmireNose() {
  Play("gunk_8_cream_particle");
  Spawn(kCreamDone);
  _character->Loop("idle_04");
  After(2, [this] { _popup->Hide(Then(&Self::Rejoice)); });
}

void ForeignBody_Stage_2::Rejoice() {
  Play("gunk_8_{0}_joy");
  _character->Loop("joy");
  Play("narr_safe_23", Then(&GameStage::Clear));
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
