// In a close-up, the doctor's pump blows the bead out of the nose, and a swab spreads cream on the sore rim.
#include "game/chapters/foreign_body/foreign_body_stage_2.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {
namespace {

constexpr int kPumpPresses = 4;
constexpr Vec3 kPumpTipToBulb{2.6f, -1.4f};
constexpr float kBlockedNostrilX = -0.84f;   // from the nose's front layer
constexpr Vec3 kCreamTrayAt{2.45f, -1.76f};  // in the doctor's near hand, inside the close-up's frame
constexpr float kDoctorStepAside = 0.8f;     // as she fades in, so that she comes whole, not through the frame
constexpr float kToolStepAside = 0.4f;
constexpr float kCardSeconds = 0.5f;  // as the close-up opens or closes
// The way the doctor lifts the swab out of the jar once it has its cream, and how long it takes. It can be taken
// halfway through its turn in her hand, so that it is ready while it still moves: the jar's dip, this lift and that
// half turn together last as the dip alone did.
constexpr Vec3 kSwabLift{0.35f, -0.45f};
constexpr float kSwabReachSeconds = 0.25f;
constexpr float kSwabTurnBeforeReady = 0.1f;
// The doctor's hands at the cream, in world units from the tray's hand-out and from her shoulder.
constexpr Vec3 kTrayGrip{0.35f, -0.45f};
constexpr Vec3 kSwabHandFromTray{-0.9f, 0};  // her near hand, when it has nothing
constexpr float kDoctorHandFollow = 14;      // how fast a hand catches up with a new hold, a share a second
constexpr float kDoctorReach = 0.95f;        // of her arm's length, before she leans
constexpr float kDoctorMostLean = 0.3f;      // sideways, towards the child
constexpr float kDoctorLeanFollow = 8;

}  // namespace

// --- The pump ---

void ForeignBody_Stage_2::ShowNose() {
  _popup = Find<ForeignBody_Popup>("Popup");
  _popup->popupBack->Get<SpriteRenderer>()->SetSprite(SpriteOf("toy_popup_back_1_{0}"));
  _noseBack = _popup->popupBack->Find<Skeleton>("NoseBack");
  _noseFront = _noseBack->Find<Skeleton>("NoseFront");
  _airTank = _popup->popupBack->Find<TouchDragObject>("AirTank");
  Play("narr_safe_40");
  // The doctor in the room is the one in the close-up: she is not seen twice.
  Tween::Fade(_doctor, 0, kCardSeconds).Linear();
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

// The back layer holds its last pose, which shows how far the bead has come. The doctor puts the pump away and stays.
void ForeignBody_Stage_2::AfterBlow() {
  if (_clearCnt < kPumpPresses) return _handGuide->Play(kNextHint);
  UISetter::Ggulung(_noseBack);
  Play("gunk_7_pump_out");
  _airTank->spine->Play("put_away");
  // Her near arm leaves the pump's tube for the cream.
  _swabArm = _airTank->Find<Skeleton>("SwabArm");
  _swabArm->SetActive(true);
  Tween::Fade(_swabArm, 1, 0.2f).From(0.f).Delay(0.1f).Linear();
  _airTank->spine->Queue("tray", true);
  After(InOutObject::kSlideSeconds + 0.5f, &Self::StartStep, Step::Cream);
}

// --- The cream ---

void ForeignBody_Stage_2::OfferCream() {
  _swap = Find<TouchDragObject>("Swap");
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
  // The swab stands in the jar.
  _swap->SetScale(1);
  Tween::Fade(_swap->Get<Skeleton>(), 1, kPop).From(0.f).Linear();
  Play("gunk_8_blink");
  UISetter::BlinkOutline(_noseBack->Find<SpriteRenderer>("Blink"));
}

void ForeignBody_Stage_2::DipSwab() {
  Play("gunk_8_cream_scoop");
  _swap->Get<Skeleton>()->Play("dip");
  _vaseline->Play("dip").OnComplete(Then(&Self::TakeSwab));
}

// The swab rises out of the jar and turns level, its cream towards the child, for her to take.
void ForeignBody_Stage_2::TakeSwab() {
  const Vec3 from = _swap->LocalPosition();
  Tween::Value(_swap, 0, 1, kSwabReachSeconds,
               [this, from](float lifted) { _swap->SetLocalPosition(from - kSwabLift * lifted); })
      .Linear()
      .OnComplete(Then([this] {
        _swap->Get<Skeleton>()->Play("held");
        After(kSwabTurnBeforeReady, Then(&Self::ArmSwab));
      }));
}

// Her near hand holds the swab from the jar to the nose, wherever the child takes it; once it fades it comes back to
// her side. If the swab goes further than her arm reaches, she leans after it.
void ForeignBody_Stage_2::FollowDoctorHands() {
  if (!_swap) return;
  const auto doctor = _airTank->spine;
  const auto swab = _swap->Get<Skeleton>();
  const Vec3 rest = _hand->Position() + kTrayGrip + kSwabHandFromTray;
  if (!std::exchange(_swabHandSet, true)) {
    _swabGripLow = swab->FindBone("grip_low");
    _swabGripEnd = swab->FindBone("grip");
    _swabNet = _swabArm->FindBone("net");
    _swabElbow = _swabArm->FindBone("fore");
    _swabWrist = _swabArm->FindBone("hand");
    _trayNet = doctor->FindBone("tray_net");
    _doctorPlace = _airTank->LocalPosition();
    _swabHandLag = _swabArm->ToWorld({_swabNet.LocalPosition().x, _swabNet.LocalPosition().y, 0}) - rest;
  }
  // As the swab turns level, her fist slides from low on it to its end.
  const Vec3 low = _swabGripLow.WorldPosition(), end = _swabGripEnd.WorldPosition();
  const float level = std::abs(end.x - low.x) / std::max(0.01f, Distance(end, low));
  const Vec3 grip = Lerp(low, end, level);
  const bool held = swab->Alpha() > 0.01f;  // to the end of its fade, so that it never floats
  const Vec3 want = held ? grip : rest;
  if (std::exchange(_swabHeld, held) != held) _swabHandLag = _swabHandLag + (held ? rest - grip : grip - rest);
  _swabHandLag = _swabHandLag * std::max(0.f, 1 - Time::Delta() * kDoctorHandFollow);
  const Vec3 hand = want + _swabHandLag;

  const Vec3 shoulder = _swabArm->Position();
  const Vec3 elbow = _swabElbow.WorldPosition();
  const float arm = Distance(shoulder, elbow) + Distance(elbow, _swabWrist.WorldPosition());
  const float over = std::max(0.f, Distance(shoulder, hand) - arm * kDoctorReach);
  const float lean = std::clamp(hand.x < shoulder.x ? -over : over, -kDoctorMostLean, 0.f);
  _doctorLean = Lerp(_doctorLean, lean, std::min(1.f, Time::Delta() * kDoctorLeanFollow));
  _airTank->SetLocalPosition({_doctorPlace.x + _doctorLean, _doctorPlace.y, _doctorPlace.z});

  _swabNet.SetLocalPosition(_swabArm->ToLocal(hand).XY());
  _trayNet.SetLocalPosition(doctor->ToLocal(_hand->Position() + kTrayGrip).XY());
}

void ForeignBody_Stage_2::ArmSwab() {
  ArmTool(_swap);
  _scratch->SketchStart();
  _scratch->onPaintComplete.Add(Then(&Self::OnScrachComplete));
  _scratch->PlaySound.Add(Then([this] { PlayUnlessPlaying("gunk_8_cream_swab"); }));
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
  Tween::Fade(_vaseline, 0, kFade).Delay(kDelay).Linear();
  Tween::Fade(_hand->Find<SpriteRenderer>("Tray"), 0, kFade).Delay(kDelay).Linear();
}

void ForeignBody_Stage_2::AdmireNose() {
  Play("gunk_8_cream_particle");
  Spawn(kCreamDone);
  _character->Loop("idle_04");
  After(2, [this] {
    Tween::Fade(_doctor, 1, kCardSeconds).Linear();
    _popup->Hide(Then(&Self::Rejoice));
  });
}

void ForeignBody_Stage_2::Rejoice() {
  Play("gunk_8_{0}_joy");
  _character->Loop("joy");
  _doctor->Loop("happy");
  Play("narr_safe_23", Then(&GameStage::Clear));
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
