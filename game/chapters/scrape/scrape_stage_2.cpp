#include "game/chapters/scrape/scrape_stage_2.h"

#include <algorithm>
#include <string_view>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_04_Scrape {
namespace {

constexpr float kSwipeDown = 3;
constexpr float kShort = 0.3f;
// The cold pack's hop onto the bridge stays low, so that it settles there from beside it and never passes over her eye.
constexpr float kPackHop = 0.1f;
constexpr float kPinchBy = 1.4f;
constexpr Vec3 kPackSparkleBy{0.25f, 0.55f, 0};
constexpr float kPackSparkleScale = 0.45f;
constexpr Vec3 kWipeDotsBy{0.5f, -0.9f, 0};
// How long she keeps pinching under the cold pack once she is asked to dab before Mabu takes it away; her wipe's
// animation keeps her fingers on her nose a little longer, until the pack is clear of her face.
constexpr float kPinchLingers = 0.5f;
constexpr float kHandsSeconds = 0.6f;
// Where Mabu stands, in his own place and beside her to hold the cold pack on her nose.
constexpr float kMabuHomeX = 4.7f;
constexpr float kMabuBesideX = 2.3f;
// The bone of the glove Mabu holds the cold pack in.
constexpr std::string_view kMabuGlove = "hand_r";
constexpr Vec3 kNeckInFist{0.25f, -0.05f, 0};
constexpr int kBehindMabu = 9;

}  // namespace

void Scrape_Stage_2::Init() {
  _char = ShowChild();
  _charInput = Find<UserInput>("Char");
  _blood_r = Find("Char/Blood_R");
  _blood_l = Find("Char/Blood_L");
  _dotLine_r = Find<SpriteRenderer>("Char/DotLine_R");
  _dotLine_l = Find<SpriteRenderer>("Char/DotLine_L");
  Util::AttachToBone(_char, ForChild("{0}_cotton_dotline_0"), _dotLine_r, true, true, true);
  Util::AttachToBone(_char, ForChild("{0}_cotton_dotline_1"), _dotLine_l, true, true, true);
  // The drips run from the nostrils wherever the head goes.
  Util::AttachToBone(_char, ForChild("{0}_cotton_dotline_0"), _blood_r, false, false, false);
  Util::AttachToBone(_char, ForChild("{0}_cotton_dotline_1"), _blood_l, false, false, false);
  _caution = Find("Char/Caution");
  _caution->SetActive(true);
  Tween::Scale(_caution, 1.05f, 0.5f).Linear().Yoyo();
  _hand = Find<InOutObject>("Hand");
  _cotton = _hand->Find<TouchDragObject>("Cotton_0");
  _handBlock_l = Find<InOutObject>("HandBlock/L");
  _handBlock_r = Find<InOutObject>("HandBlock/R");
  _dotLine = Find<SpriteRenderer>("Char/DotLine");
  _icePack = _hand->Find<TouchDragObject>("IcePack");
  _mabu = Find<Skeleton>("Mabu");
  ShowSoak();

  Play("narr_safe_63", Then([this] {
         Play("narr_safe_64");
         _charInput->SetEnabled(true);
         _charInput->onPress.Add(Then(&Self::OnInputPress));
         _charInput->onRelease.Add(Then(&Self::OnInputRelease));
         _charInput->onDrag.Add(Then(&Self::OnInputDrag));
         _handGuide_0->Play(0.2f);
       }));
  After(1, &Self::StartStep, Step::HeadDown);
}

void Scrape_Stage_2::StartStep(Step step) {
  EnterStep(step);
  switch (step) {
    case Step::HeadDown: return Play("scrape_7_bleed");
    case Step::RightTissue: return OfferTissue(false);
    case Step::LeftTissue: return OfferTissue(true);
    case Step::Pinch: return BeginPinch();
    case Step::IcePack: return OfferIcePack();
    case Step::Tissue: _charInput->SetEnabled(true); return _handGuide_2->Play(0.2f);
  }
}

// Mabu holds up what he brings in his paw, and lowers a tissue once it is taken; the cold pack he holds by its neck,
// and walks up with it instead.
void Scrape_Stage_2::HoldUp(bool up) {
  const bool pack = InStep(Step::IcePack);
  if (up) return PlayThenLoop(_mabu, pack ? "raise_pack" : "raise", pack ? "offer_pack" : "offer");
  PlayThenLoop(_mabu, "lower", "stand");
}

// Mabu walks up beside her with the cold pack as it is taken to her nose, and back to his place if it is let go: with
// his paw round it while he holds it, his arms swinging once it has gone back to his side.
Tween Scrape_Stage_2::WalkMabu(bool beside) {
  Tween::Kill(_mabu);
  if (beside) {
    PlayThenLoop(_mabu, "step", "hold");
  } else {
    _mabu->Loop(_icePack->Find("Front")->IsActiveSelf() ? "step" : "walk_home");
  }
  return Tween::LocalMoveX(_mabu, beside ? kMabuBesideX : kMabuHomeX, InOutObject::kSlideSeconds).Linear();
}

void Scrape_Stage_2::ArmDraggable(const Ref<TouchDragObject>& object) {
  Arm(object, {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease), .drag = Then(&Self::OnDrag)});
  object->SetParent(this);
  Hint(object, "scrape_7_tissue_guide");
}

void Scrape_Stage_2::OnFrame() {
  if (!_isPress || _pressTime >= _MAX_PRESS_TIME) return;
  _pressTime = std::clamp(_pressTime + Time::Delta(), 0.f, _MAX_PRESS_TIME);
  ShowSoak();
  if (_pressTime >= _MAX_PRESS_TIME) FinishPinch();
}

// The tissue reddens with the drips it catches, and the gauge fills, with all the pinching so far.
void Scrape_Stage_2::ShowSoak() {
  const float share = _pressTime / _MAX_PRESS_TIME;
  for (const char* slot : {"{0}_cotton_l_red", "{0}_cotton_r_red"}) _char->FindSlot(ForChild(slot)).SetAlpha(share);
  _gauge->SetGauge(share);
}

// --- The child ---

void Scrape_Stage_2::OnInputPress(const Ref<UserInput>&) {
  const Vec3 finger = InputManager::Instance().GetInputWorldPosition();
  switch (CurrentStep<Step>()) {
    case Step::HeadDown:
      _handGuide_0->Pause();
      _positionBefore = finger;
      _pressParticle->SetPosition({finger.x, finger.y, 0});
      _pressParticle->SetActive(true);
      return;
    case Step::Pinch: return Pinch();
    case Step::Tissue: return WipeNose();
    default: return;
  }
}

void Scrape_Stage_2::OnInputDrag(const Ref<UserInput>&) {
  if (!InStep(Step::HeadDown)) return;
  const Vec3 finger = InputManager::Instance().GetInputWorldPosition();
  _pressParticle->SetPosition({finger.x, finger.y, 0});
  if (finger.y < _positionBefore.y - kSwipeDown) TiltHead();
}

void Scrape_Stage_2::OnInputRelease(const Ref<UserInput>&) {
  switch (CurrentStep<Step>()) {
    case Step::HeadDown:
      _handGuide_0->Play(kNextHint);
      _pressParticle->SetActive(false);
      return;
    case Step::Pinch: return LetGo();
    default: return;
  }
}

void Scrape_Stage_2::TiltHead() {
  _charInput->SetEnabled(false);
  UISetter::SetParticleEmission(_pressParticle, false);
  Tween::Kill(_caution);
  Tween::Scale(_caution, 0, kShort).Ease(Ease::InBack);
  PlayThenLoop(_char, "04_fall/lean", "04_fall/head_down");
  After(0.1f, [this] {
    Play("scrape_7_nose_particle");
    // A few soft white dots where the warning sign was, well above her head and away from the first drips: they mark
    // the swipe done, and nothing gold or starry shows while her nose bleeds.
    Spawn(kBurst, _caution->Position())->SetScale(kPackSparkleScale);
  });
  Play("scrape_7_{0}_relax", Then(&Self::StartStep, Step::RightTissue));
}

// --- Draggables ---

void Scrape_Stage_2::OnPress(const Ref<TouchDragObject>&) {
  _touchGuide->Pause();
  if (!InStep(Step::RightTissue) && !InStep(Step::LeftTissue) && !InStep(Step::IcePack)) return;
  TakeFromHand(_hand);
  if (!InStep(Step::IcePack)) return HoldUp(false);
  WalkMabu(true);
  _icePack->Find("0")->SetActive(false);
  _icePack->Find("1")->SetActive(true);
  // From Mabu's raised paw to her nose the pack stays in his glove.
  ShowPackGrip(true);
}

void Scrape_Stage_2::OnRelease(const Ref<TouchDragObject>& object) {
  if (!InStep(Step::RightTissue) && !InStep(Step::LeftTissue) && !InStep(Step::IcePack)) return;
  GiveBackToHand(object, _hand);
  if (!InStep(Step::IcePack)) return HoldUp(true);
  ShowPackGrip(false);
  WalkMabu(false).OnComplete(Then(&Self::HoldUp, true));
}

void Scrape_Stage_2::OnDrag(const Ref<TouchDragObject>&) {
  switch (CurrentStep<Step>()) {
    case Step::RightTissue:
    case Step::LeftTissue:
      if (Util::IsContains(_collider, _dotLineCollider->Center())) HoldTissue(InStep(Step::LeftTissue));
      return;
    case Step::IcePack:
      if (Util::IsContains(_icePack->TouchCollider(), _dotLineCollider->Center())) LayIcePack();
      return;
    default: return;
  }
}

// --- The tissue: held under the nose, never pushed up it ---

void Scrape_Stage_2::OfferTissue(bool left) {
  if (left) {
    _cotton = _hand->Find<TouchDragObject>("Cotton_1");
    _cotton->SetActive(true);
  }
  const Ref<SpriteRenderer>& nostril = left ? _dotLine_l : _dotLine_r;
  _dotLineCollider = nostril->Get<BoxCollider>();
  nostril->SetActive(true);
  UISetter::BlinkOutline(nostril);
  Play("scrape_1_blink");
  _collider = _cotton->Find<Collider>("Collider");
  BringHand(_hand, "scrape_7_hand_in").OnComplete(Then(&Self::ArmDraggable, _cotton));
  HoldUp(true);
}

void Scrape_Stage_2::HoldTissue(bool left) {
  Disarm(_cotton);
  const Ref<SpriteRenderer>& nostril = left ? _dotLine_l : _dotLine_r;
  nostril->SetActive(false);
  _cotton->SetActive(false);
  Play("scrape_7_tissue");
  // Just beside the tissue under her nose, clear of the eyes and the mouth.
  Spawn(kTissueSparkle, _dotLine_r->Position() + Vec3{0.7f, -0.4f, 0});
  (left ? _blood_l : _blood_r)->SetActive(false);
  // Her fist comes to her nose with the tissue in it at once, so that the tissue is never seen there without her hand.
  _char->Loop(left ? "04_fall/cotton_l" : "04_fall/cotton_r").SetMix(0);
  After(0.5f, &Self::StartStep, left ? Step::Pinch : Step::LeftTissue);
}

// --- The pinch ---

void Scrape_Stage_2::BeginPinch() {
  Play("narr_safe_65");
  Play("scrape_8_hand_in");
  _gauge->In(1);
  Tween::LocalMove(_handBlock_l, _handBlock_l->destPos, kHandsSeconds).Ease(Ease::OutBack);
  Tween::LocalMove(_handBlock_r, _handBlock_r->destPos, kHandsSeconds).Ease(Ease::OutBack).OnComplete(Then([this] {
    _charInput->SetEnabled(true);
    _handGuide_1->Play(0.2f);
  }));
}

void Scrape_Stage_2::Pinch() {
  PlayAll({"scrape_8_nose_press_01", "scrape_8_timer", "scrape_8_nose_particle"});
  // Said once the grown-up has done explaining, if the grown-up is still speaking.
  Play("scrape_8_{0}_scream");
  _handGuide_1->Pause();
  // A soft ring where her fingers press, small enough to keep off her eyes: a frame later, once her face has turned.
  After(0, [this] {
    Spawn(kPinch, Util::GetBoneWorldPos(_char, ForChild("{0}_cotton_dotline_1")) + Vec3{0.16f, -0.1f, 0});
  });
  for (const auto& [hand, by] : {std::pair{_handBlock_l, kPinchBy}, std::pair{_handBlock_r, -kPinchBy}}) {
    Tween::Kill(hand);
    Tween::LocalMoveX(hand, hand->destPos.x + by, kShort);
  }
  // Her hand goes to her nose at once, and drops at once when let go: nothing sweeps past her eyes between.
  _char->Loop("04_fall/block").SetMix(0);
  _isPress = true;
  const Ref<Image>& icon = _gauge->icon;
  Tween::Rotate(icon, 20, 0.1f).Linear().OnComplete(Then([icon] { Tween::Rotate(icon, -20, 0.2f).Linear().Yoyo(); }));
}

// The hands open, but the time pinched so far counts on.
void Scrape_Stage_2::LetGo() {
  Play("scrape_8_nose_press_02");
  Stop("scrape_8_timer");
  _handGuide_1->Play(kNextHint);
  for (const auto& hand : {_handBlock_l, _handBlock_r}) {
    Tween::Kill(hand);
    Tween::LocalMoveX(hand, hand->destPos.x, kShort);
  }
  // Once the time is up her fingers stay on her nose, until the cold pack is on.
  _char->Loop(_pressTime >= _MAX_PRESS_TIME ? "04_fall/block_hold" : "04_fall/let_go").SetMix(0);
  _isPress = false;
  Tween::Kill(_gauge->icon);
  _gauge->icon->SetRotation(0);
}

void Scrape_Stage_2::FinishPinch() {
  Stop("scrape_8_timer");
  Play("scrape_8_timer_ding");
  InputManager::Instance().InputRelease();
  _charInput->SetEnabled(false);
  _isPress = false;
  _handGuide_1->Pause();
  UISetter::Ggulung(_gauge->icon);
  After(0.5f, [this] {
    Play("scrape_8_hand_out");
    _gauge->Out();
    Tween::LocalMove(_handBlock_l, _handBlock_l->startPos, kHandsSeconds).Ease(Ease::InBack);
    Tween::LocalMove(_handBlock_r, _handBlock_r->startPos, kHandsSeconds)
        .Ease(Ease::InBack)
        .OnComplete(Later(0.5f, &Self::StartStep, Step::IcePack));
  });
}

// --- The ice pack and the tissue ---

void Scrape_Stage_2::OfferIcePack() {
  _icePack->SetActive(true);
  _dotLineCollider = _dotLine->Get<BoxCollider>();
  _dotLine->SetActive(true);
  _dotLine->SetPosition(Util::GetBoneWorldPos(_char, ForChild("{0}_icepack")));
  UISetter::BlinkOutline(_dotLine);
  Play("scrape_1_blink");
  BringHand(_hand, "scrape_7_hand_in").OnComplete(Then(&Self::ArmDraggable, _icePack));
  HoldUp(true);
}

void Scrape_Stage_2::LayIcePack() {
  Disarm(_icePack);
  Tween::Jump(_icePack, _dotLineCollider->Center(), kPackHop, kShort).Linear().OnComplete(Then([this] {
    PlayAll({"scrape_9_pack", "scrape_9_pack_particle", "scrape_9_{0}_relax"});
    // A small sparkle just beside the pack, in front of her face and clear of both faces.
    Spawn(kBurst, _icePack->Position() + kPackSparkleBy)->SetScale(kPackSparkleScale);
    _dotLine->SetActive(false);
    _icePack->Find("2")->SetActive(false);
    // Mabu's paw, come up beside her and gripping it since it was taken, keeps it on the bridge of the nose as she
    // breathes and calms down, until she wipes.
    Util::AttachToBone(_char, ForChild("{0}_icepack"), _icePack, false, false, false);
    PlayThenLoop(_char, "04_fall/heal", "04_fall/idle_03");
    After(InOutObject::kSlideSeconds, &Self::StartStep, Step::Tissue);
  }));
}

void Scrape_Stage_2::WipeNose() {
  _charInput->SetEnabled(false);
  _handGuide_2->Pause();
  After(0.5f, Playing("scrape_10_tissue_out"));
  // The child, then the grown-up's advice, then the child's cheer, one after another. They are said through the
  // sound layer itself, so that they are heard whole even when the stage is over before the voice is free: the stage
  // ends two seconds after the cheer is asked for, and the ending's first words wait for them.
  Play("scrape_10_tissue_particle");
  Sound::Play(ForChild("scrape_10_{0}_yap"));
  Sound::Play("scrape_10_mabu_wipe");
  // A few soft dots below and in front of her nose, where the tissue dabs, clear of both faces; dots, not a puff.
  Spawn(kBurst, Util::GetBoneWorldPos(_char, ForChild("{0}_cotton_dotline_0")) + kWipeDotsBy)
      ->SetScale(kPackSparkleScale);
  // She keeps pinching a moment under the pack, the pack leaves her face with Mabu, and then her fingers leave her
  // nose to dab.
  After(kPinchLingers, &Self::TakePackAway);
  _char->Play("04_fall/power").OnComplete(Then([this] {
    for (const char* slot : {"{0}_cotton_l_red", "{0}_cotton_r_red"}) _char->FindSlot(ForChild(slot)).SetAlpha(0);
    Sound::Play(ForChild("scrape_10_{0}_joy"));
    // She dabs on softly while she is told to wipe gently, and puts the tissue away before she smiles.
    PlayThenLoop(_char, "04_fall/tidy", "04_fall/happy");
    ClearAfter(2);
  }));
}

void Scrape_Stage_2::ShowPackGrip(bool shown) {
  for (const char* grip : {"Back", "Front"}) _icePack->Find(grip)->SetActive(shown);
}

// As she lets go of her nose to dab, Mabu takes the pack away with him, back to his place, lowers it to his side in
// his paw and tucks it away there, so that his arm never reaches out at nothing.
void Scrape_Stage_2::TakePackAway() {
  _icePack->Get<BoneFollower>()->SetEnabled(false);
  Play("scrape_1_hand_out");
  WalkMabu(false).OnComplete(Then([this] {
    // Where the pack hangs from his glove, kept while the glove goes down to his side: its neck in his fist, which is
    // drawn over it.
    const Vec3 fromGlove = _icePack->Position() - Util::GetBoneWorldPos(_mabu, kMabuGlove) + kNeckInFist;
    for (const char* look : {"0", "1"}) _icePack->Find<SpriteRenderer>(look)->SetOrder(kBehindMabu);
    ShowPackGrip(false);
    PlayThenLoop(_mabu, "lower_pack", "stand_pack");
    Tween::Value(_icePack, 0, 1, kShort, [this, fromGlove](float) {
      _icePack->SetPosition(Util::GetBoneWorldPos(_mabu, kMabuGlove) + fromGlove);
    }).OnComplete(Then([this] {
      Tween::Scale(_icePack, 0, kShort).Ease(Ease::InBack).OnComplete(Then([this] { _icePack->SetActive(false); }));
    }));
  }));
  Tween::Move(_icePack, _icePack->Position() + Vec3{kMabuHomeX - kMabuBesideX, 0, 0}, InOutObject::kSlideSeconds)
      .Linear();
}

void Scrape_Stage_2::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("handGuide_0", _handGuide_0);
  fields("handGuide_1", _handGuide_1);
  fields("handGuide_2", _handGuide_2);
  fields("pressParticle", _pressParticle);
}

}  // namespace Game::Wardling::Scripts::_04_Scrape
