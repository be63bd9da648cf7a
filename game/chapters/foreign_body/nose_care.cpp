// In a close-up, the doctor's pump blows the bead out of the nose, and a swab spreads cream on the sore rim.
#include "game/chapters/foreign_body/foreign_body_stage_2.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {
namespace {

constexpr int kPumpPresses = 4;
constexpr Vec3 kPumpTipToBulb{2.6f, -1.4f};
constexpr float kBlockedNostrilX = -1.25f;  // from the nose's front layer
constexpr float kCreamHandX = 4.01f;

}  // namespace

// --- The pump ---

void ForeignBody_Stage_2::ShowNose() {
  _popup = Find<ForeignBody_Popup>("Popup");
  _popup->popupBack->Get<SpriteRenderer>()->SetSprite(SpriteOf("toy_popup_back_1_{0}"));
  _noseBack = _popup->popupBack->Find<Skeleton>("NoseBack");
  _noseFront = _noseBack->Find<Skeleton>("NoseFront");
  _airTank = _noseBack->Find<TouchDragObject>("AirTank");
  Play("narr_safe_40");
  _popup->Show(Then(&Self::BringPump));
  _noseBack->SetSkin(_charName);
  _noseFront->SetSkin(_charName);
}

void ForeignBody_Stage_2::BringPump() {
  After(0.2f, Playing("gunk_7_pump_in"));
  _airTank->SetActive(true);
  Tween::LocalMoveY(_airTank, _airTank->Get<InOutObject>()->destPos.y, 0.8f)
      .Ease(Ease::InCubic)
      .OnComplete(Then([this] { UISetter::Ggulung(_noseBack).OnComplete(Then(&Self::ArmPump)); }));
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
    Spawn(kPumpPuff, nostril - Vec3{0, 0.2f * static_cast<float>(_clearCnt) + 0.1f});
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
  _airTank->SetParent(_popup->popupBack);
  UISetter::Ggulung(_noseBack);
  _airTank->Get<InOutObject>()->SlideOut("gunk_7_pump_out").OnComplete(Later(0.5f, &Self::StartStep, Step::Cream));
}

// --- The cream ---

void ForeignBody_Stage_2::OfferCream() {
  _swap = Find<TouchDragObject>("Swap");
  _vaseline = _hand->Find<Skeleton>("Vaseline");
  _scratch = _noseBack->Find<Scratch>("Scratch");
  Util::AttachToBone(_noseBack, "vaseline", _scratch, true, true, true);
  _scratch->SketchInit();

  _vaseline->SetActive(true);
  _hand->SetLocalX(kCreamHandX);
  BringHand(_hand, "gunk_8_hand_in").OnComplete(Then(&Self::DipSwab));
  _swap->Get<InOutObject>()->SlideIn({}, kHorizontal);
  Play("gunk_8_blink");
  UISetter::BlinkOutline(_noseBack->Find<SpriteRenderer>("Blink"));
}

void ForeignBody_Stage_2::DipSwab() {
  Play("gunk_8_cream_scoop");
  _swap->Get<Skeleton>()->Play("dip");
  _vaseline->Play("dip").OnComplete(Then(&Self::ArmSwab));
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
  _swap->Get<InOutObject>()->SlideOut("gunk_8_cream_out", kHorizontal).Delay(0.5f).OnComplete(Then(&Self::AdmireNose));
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
