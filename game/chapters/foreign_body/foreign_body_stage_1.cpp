#include "game/chapters/foreign_body/foreign_body_stage_1.h"

#include <algorithm>
#include <cmath>

#include "game/common/stage_kit.h"
#include "platform/render/particle_effect.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {
namespace {

constexpr int kBellyPresses = 5;
constexpr Vec3 kBellyHintOffset{0.1f, 0.5f};

// The view closes in twice: on the belly, and then on the face.
constexpr float kZoomSeconds = 0.5f;
constexpr float kBellyViewScale = 0.85f;
constexpr Vec3 kBellyViewFigures{1.04f, 1.92f};
constexpr Vec3 kFaceViewFigures{1.15f, 3.06f};
constexpr Vec3 kFaceViewRoom{0.63f, -2.3f};

// Mabu's near arm turns at his shoulder. While he waits for a place it hovers low, just off her back, and rises and
// falls a little with his breath; for each blow it swings up behind his shoulder and down again in one arc, with no
// held pose, so that his hand only meets her back at a blow.
constexpr float kArmReady = 9;
constexpr float kArmDrawnBack = 42;
// Between the two blows at a place it swings up only part of the way.
constexpr float kArmLifted = 30;
constexpr float kArmBreathDegrees = 3;
constexpr float kArmBreathSeconds = 1.6f;
// The wrist gives back most of the arm's turn, so that the bent-back hand keeps its heel lowest and leading all
// through the swing; it never turns up into a wave.
constexpr float kWristGives = .8f;
constexpr float kStepSeconds = 0.4f;
// A little quicker than the close-up opens and closes, so that no shoe shows under it; it closes in 0.5 s, most of
// the shrinking at the end.
constexpr float kCloseUpSeconds = 0.15f;
constexpr float kCloseUpShrinks = 0.4f;
constexpr float kSleeveLength = 1;  // the far sleeve's drawing, 100 px, at a scale of 1
// A few short lines out from under the heel of the hand, where it lands, drawn under his arm so that the heel is seen
// landing.
constexpr float kBlowEffectScale = .6f;
constexpr int kBlowEffectOrder = 124;
constexpr int kPressEffectOrder = 15;  // under the figures, at 10 and 20
// Small, so that it marks the push without bursting out round her like a hit.
constexpr float kPressEffectScale = .55f;
constexpr float kCupHandInX = -3.22f;  // from the side, at her height
// How far his hands go out from his chest with the cup before he comes along, and how fast they catch up.
constexpr float kCupArmReach = 1.f;
// When she hands it back, his arms stretch out to it further, so that he does not come over her.
constexpr float kCupArmReachBack = 1.5f;
constexpr float kCupHandFollow = 20;
constexpr float kCupHandOutX = -12;  // far enough that Mabu leaves whole by the side
constexpr float kMabuOutY = 6;

}  // namespace

void ForeignBody_Stage_1::Init() {
  _heorMabu = Find<Skeleton>("Moveable/Spine/Mabu");
  _character = ShowChild("Moveable/Spine/ForeignBody_1_{0}");
  _body = _character->Get<ForeignBody_Stage_1_Character>();
  _hug = _character->Find("Hug");
  _popup = Find<ForeignBody_Popup>("Popup");
  _characterBack = ShowChild("Popup/Panel/{0}Back");
  _hand = Find("Popup/Panel/Hand");
  _glove = _hand->Find("Glove");
  _hand->SetRotation(kArmReady);
  BendWrist();
  _mabuBeside = Find<Skeleton>("Popup/Panel/Mabu");
  _farArm = Find("Popup/Panel/FarArm");
  _farShoulder = _mabuBeside->FindBone("arm_r");
  _farElbow = _characterBack->FindBone("elbow");
  _hand_1 = Find("Hand_1");
  _cup = _hand_1->Find<TouchDragObject>("Cup");
  _cupMabu = _hand_1->Find<Skeleton>("Mabu");
  _cupNet = _cupMabu->FindBone("net");
  _cupNetRest = _cupNet.LocalPosition();
  _cupMabuHome = _cupMabu->LocalPosition();

  _heorMabu->onEvent.Add(Then(&Self::HeroHandleEvent));
  _character->onEvent.Add(Then(&Self::CharacterHandleEvent));
  _gauge->SetIcon(SpriteOf("toy_gauge_block_{0}"));
  After(0.5f, Playing("gunk_2_{0}_throat"));
  After(1, &Self::StartStep, Step::Instruction);
}

void ForeignBody_Stage_1::StartStep(Step step) {
  if (!EnterStep(step)) return;
  _touchCnt = 0;
  switch (step) {
    case Step::Instruction:
      return Speak(_heorMabu, "narr_safe_20", "01_toy/talk", "01_toy/idle_01",
                   Later(0.5f, &Self::StartStep, Step::BackBlows));
    case Step::BackBlows: return OpenCloseUp();
    case Step::BellyPresses: return StandBehindChild();
    case Step::Water: return LetGo();
  }
}

void ForeignBody_Stage_1::HeroHandleEvent(const AnimationEvent& event) {
  Log::Info("{0}", event.animation);
  if (event.name != "zoomin") return;
  const Ref<Object> figures = Find("Moveable/Spine");
  Tween::Scale(Find("Moveable/BG"), 1, kZoomSeconds).Linear();
  Tween::Scale(figures, kBellyViewScale, kZoomSeconds).Linear();
  Tween::LocalMove(figures, kBellyViewFigures, kZoomSeconds).Linear();
}

void ForeignBody_Stage_1::CharacterHandleEvent(const AnimationEvent& event) {
  // As she lowers the cup from her lips, Mabu's hands come back to it, so that she hands it to him.
  if (event.name == "take_cup") _cupCarried = false;
  if (event.name == "give_cup") {
    _cupCarried = true;
    _cupArmReach = kCupArmReachBack;
  }
  if (event.name != "cup") return;
  _cup->SetActive(true);
  _cup->spine->Play("idle_02").SetMix(0);
}

void ForeignBody_Stage_1::OnPress(const Ref<UserInput>& input) {
  if (InStep(Step::BackBlows)) ReachFor(input);
  if (InStep(Step::BellyPresses)) PressBelly();
  if (InStep(Step::Water)) TakeCup();
}

// --- Back blows ---

void ForeignBody_Stage_1::OpenCloseUp() {
  // The two are drawn again in the close-up; their standing figures behind it would show their shoes below it, so they
  // fade while it opens.
  Tween::Fade(_character, 0, kCloseUpSeconds);
  Tween::Fade(_heorMabu, 0, kCloseUpSeconds);
  _popup->Show(Then(&Self::ShowBackPoints));
}

void ForeignBody_Stage_1::ShowBackPoints() {
  Play("gunk_2_touch_point");
  _touch = _body->touchs;
  Tween last;
  for (const auto& point : _touch) last = Tween::Scale(point, 1, 0.5f).Ease(Ease::OutBack);
  last.OnComplete(Then(&Self::ArmBackPoints));
}

void ForeignBody_Stage_1::ArmBackPoints() {
  for (const auto& point : _touch) point->onPress.Add(Then(&Self::OnPress));
  EnableBackPoints(true);
  PointAt(Util::OneOf(_touch)->Position());
}

void ForeignBody_Stage_1::BreatheArm() {
  if (!_armWaiting) return;
  _armWaitSeconds += Time::Delta();
  const float breath = std::sin(_armWaitSeconds * 2 * kPi / kArmBreathSeconds);
  _hand->SetRotation(kArmReady + kArmBreathDegrees * breath);
  BendWrist();
}

void ForeignBody_Stage_1::BendWrist() { _glove->SetRotation(-kWristGives * _hand->Rotation()); }

void ForeignBody_Stage_1::EnableBackPoints(bool enabled) {
  for (const auto& point : _touch) point->SetEnabled(enabled);
  _armWaiting = enabled;
  _armWaitSeconds = 0;
}

void ForeignBody_Stage_1::ReachFor(const Ref<UserInput>& point) {
  const Vec3 place = point->LocalPosition();
  const Vec3 heel = _glove->LocalPosition();  // from the shoulder
  EnableBackPoints(false);
  _handGuide->Pause();
  point->SetActive(false);
  // Mabu steps along her back until his hand is over the place, and lifts his arm for the first blow.
  const Vec3 shoulder{place.x - heel.x, place.y - heel.y};
  const Vec3 step = shoulder - _hand->LocalPosition();
  Play("gunk_2_hand_in");
  Tween::LocalMove(_mabuBeside, _mabuBeside->LocalPosition() + step, kStepSeconds).Ease(Ease::OutQuad);
  Tween::LocalMove(_hand, shoulder, kStepSeconds).Ease(Ease::OutQuad);
  SwingArm(kArmDrawnBack, kStepSeconds).Ease(Ease::OutQuad).OnComplete(Then(&Self::GiveTwoBlows, point->Position()));
}

// Each blow swings the arm down from the shoulder, so that the heel of the hand lands on the back, and straight up
// again for the next: the two blows and the settling back are one unbroken swing.
void ForeignBody_Stage_1::GiveTwoBlows(Vec3 place) {
  const auto strike = [this] { return SwingArm(0, 0.15f).Ease(Ease::InQuad); };
  const auto lift = [this] { return SwingArm(kArmLifted, 0.2f).Ease(Ease::OutQuad); };
  Tween::SequenceOn(_hand)
      .Append(strike())
      .Call(Playing("gunk_2_{0}_cough"))
      .Call(Then(&Self::LandBlow, place))
      .Append(lift())
      .Append(strike())
      .Call(Then(&Self::LandBlow, place))
      .Append(lift())
      .OnComplete(Then(
          [this] { SwingArm(kArmReady, kStepSeconds).Ease(Ease::InOutQuad).OnComplete(Then(&Self::CountBackPoint)); }));
}

Tween ForeignBody_Stage_1::SwingArm(float degrees, float seconds) {
  return Tween::Rotate(_hand, degrees, seconds).OnUpdate(Then(&Self::BendWrist));
}

void ForeignBody_Stage_1::LandBlow(Vec3 place) {
  PlayAll({"gunk_2_hit", "gunk_2_hand_particle"});
  const Ref<Object> burst = Spawn(kBlowEffect, place);
  burst->SetScale(kBlowEffectScale);
  burst->Get<platform::ParticleEffect>()->order = kBlowEffectOrder;
  PlayThenLoop(_characterBack, "touch", "idle");
  PlayThenLoop(_mabuBeside, "strike", "idle");
}

void ForeignBody_Stage_1::CountBackPoint() {
  EnableBackPoints(true);
  ++_touchCnt;
  const auto next = std::ranges::find_if(_touch, [](const auto& point) { return point->IsActiveSelf(); });
  if (next != _touch.end()) return PointAt((*next)->Position(), kNextHint);
  _handGuide->Pause();
  // They come back as the close-up shrinks away from over them.
  Tween::Fade(_character, 1, kCloseUpSeconds).Delay(kCloseUpShrinks);
  Tween::Fade(_heorMabu, 1, kCloseUpSeconds).Delay(kCloseUpShrinks);
  _popup->Hide(Then(&Self::StartStep, Step::BellyPresses));
}

void ForeignBody_Stage_1::HoldChest() {
  if (!_characterBack->IsActive()) return;
  const Ref<Object> panel = _farArm->Parent();
  const Vec3 shoulder = panel->ToLocal(_farShoulder.WorldPosition());
  const Vec3 elbow = panel->ToLocal(_farElbow.WorldPosition());
  LaySleeve(_farArm, shoulder, elbow);
}

void ForeignBody_Stage_1::LaySleeve(const Ref<Object>& sleeve, Vec3 from, Vec3 to) {
  const Vec3 along = to - from;
  sleeve->SetLocalPosition(from);
  sleeve->SetRotation(std::atan2(along.y, along.x) / kDegreesToRadians);
  sleeve->SetScaleX(along.Length() / (kSleeveLength * sleeve->Scale().y));
}

// --- Belly presses ---

void ForeignBody_Stage_1::StandBehindChild() {
  Play("gunk_3_mabu_yap");
  PlayThenLoop(_heorMabu, "01_toy/in", "01_toy/idle_02", Then(&Self::ShowGauge));
  PlayThenLoop(_character, "01_toy/in", "01_toy/idle_02", Then(&Self::ArmBelly));
}

void ForeignBody_Stage_1::ShowGauge() {
  Play("narr_safe_37");
  _gauge->In(kBellyPresses);
}

void ForeignBody_Stage_1::ArmBelly() {
  _hug->SetActive(true);
  _touch_1 = _body->touch;
  _touch_1->onPress.Add(Then(&Self::OnPress));
  _touch_1->SetActive(true);
  PointAt(_touch_1->Position() + kBellyHintOffset);
}

void ForeignBody_Stage_1::PressBelly() {
  const bool isLast = ++_touchCnt == kBellyPresses;
  _handGuide->Pause();
  _touch_1->SetActive(false);
  Play("gunk_3_touch");
  // The flash is drawn behind her, so that it rings her tummy and never covers his hands.
  const Ref<Object> flash = Spawn(kPressEffect, _touch_1->Position());
  flash->SetScale(kPressEffectScale);
  flash->Get<platform::ParticleEffect>()->order = kPressEffectOrder;
  PlayThenLoop(_heorMabu, "01_toy/hit", "01_toy/idle_02");
  if (isLast) Play("gunk_3_block_out");
  Play(isLast ? "gunk_3_{0}_spit" : "gunk_3_{0}_surprise");
  _gauge->Score(_touchCnt);
  PlayThenLoop(_character, isLast ? "01_toy/last_hit" : "01_toy/hit", "01_toy/idle_02", Then(&Self::AfterBellyPress));
}

void ForeignBody_Stage_1::AfterBellyPress() {
  if (_touchCnt < kBellyPresses) {
    _handGuide->Play(kNextHint);
    _touch_1->SetActive(true);
    return;
  }
  After(0.5f, [this] {
    _gauge->Out();
    StartStep(Step::Water);
  });
}

// --- Water ---

void ForeignBody_Stage_1::LetGo() {
  // Mabu praises as she takes off; the cup comes on the way out, whether or not she has finished.
  Play("gunk_3_mabu_praise");
  PlayThenLoop(_heorMabu, "01_toy/out", "01_toy/up", Then(&Self::FlyOff));
  _hug->SetActive(false);
  PlayThenLoop(_character, "01_toy/out", "01_toy/idle_03");
}

void ForeignBody_Stage_1::FlyOff() {
  constexpr float kZoomDelay = 1.5f;
  UISetter::ObjectOut(_heorMabu, kMabuOutY, kVertical, 0.6f, "gunk_3_mabu_out");
  const Ref<Object> figures = Find("Moveable/Spine");
  Tween::Scale(figures, 1, kZoomSeconds).Linear().Delay(kZoomDelay);
  Tween::LocalMove(figures, kFaceViewFigures, kZoomSeconds).Linear().Delay(kZoomDelay);
  Tween::LocalMove(Find("Moveable"), kFaceViewRoom, kZoomSeconds)
      .Linear()
      .Delay(kZoomDelay)
      .OnComplete(Later(0.1f, &Self::OfferCup));
}

void ForeignBody_Stage_1::OfferCup() {
  _cupArriving = true;
  UISetter::ObjectIn(_hand_1, kCupHandInX, kHorizontal, 0.6f, "gunk_4_hand_in").OnComplete(Then(&Self::ArmCup));
}

void ForeignBody_Stage_1::ArmCup() {
  _cupArriving = false;
  _cupMabu->SetLocalPosition(_cupMabuHome);
  _cupFromNet = _cup->Position() - _cupMabu->ToWorld({_cupNetRest.x, _cupNetRest.y});
  _cupCarried = true;
  _cupArmReach = kCupArmReach;
  _cup->SetParent(this);
  Arm(_cup, {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease), .drag = Then(&Self::OnDrag)});
  Hint(_cup, "gunk_4_cup_guide");
}

// Mabu stays beside her while the cup is carried to her mouth and while she drinks, so that it is never alone in the
// air, and takes it away with him when she has done.
void ForeignBody_Stage_1::TakeCup() {
  Play("gunk_4_cup_select");
  _touchGuide->Pause();
}

void ForeignBody_Stage_1::OnRelease() {
  Play("gunk_4_cup_put");
  ReturnHome(_cup);
  UISetter::HandIn(_hand_1, kCupHandInX, kHorizontal, 0.3f);
}

void ForeignBody_Stage_1::OnDrag() {
  if (Util::IsIntersects(_cup->TouchCollider(), _character->Get<Collider>())) Drink();
}

// The cup is hidden until the animation's "cup" event, when the child's hand is ready for it.
void ForeignBody_Stage_1::Drink() {
  PlayAll({"gunk_4_cup_drink", "gunk_4_{0}_ah"});
  _cup->spine->Play("idle_02").SetMix(0);
  _cup->SetActive(false);
  Disarm(_cup);
  // He holds it on until she has it in both hands, his arms stretching to where she takes it rather than him coming
  // over her.
  _cupArmReach = kCupArmReachBack;
  _touchGuide->Pause();
  Util::AttachToBone(_character, _body->cupBoneName, _cup, true, true, true);
  PlayThenLoop(_character, "01_toy/drink", "01_toy/joy", Then(&Self::PutCupAway));
}

void ForeignBody_Stage_1::OnFrame() {
  BreatheArm();
  HoldChest();
  CarryCup();
  HoldBackOnArrival();
}

// The hand that brings the cup runs past its place before it settles; Mabu holds back by as much, his arms reaching on
// to the cup, so that he never comes over her face.
void ForeignBody_Stage_1::HoldBackOnArrival() {
  if (!_cupArriving) return;
  const float past = std::max(0.f, _hand_1->LocalPosition().x - kCupHandInX);
  _cupMabu->SetLocalPosition(_cupMabuHome);
  const Vec3 hands = _cupMabu->ToWorld({_cupNetRest.x, _cupNetRest.y});
  _cupMabu->SetLocalPosition(_cupMabuHome - Vec3{past, 0});
  _cupNet.SetLocalPosition(_cupMabu->ToLocal(hands).XY());
}

void ForeignBody_Stage_1::CarryCup() {
  if (!_cupNet) return;
  const float follow = std::min(1.f, Time::Delta() * kCupHandFollow);
  if (!_cupCarried) {
    // While she holds it, his hands come back to his chest, and he waits beside her.
    _cupNet.SetLocalPosition(Lerp(_cupNetRest, _cupNet.LocalPosition(), 1 - follow));
    return;
  }
  const Vec3 home = _cupMabu->ToWorld({_cupNetRest.x, _cupNetRest.y});
  const Vec3 hands = _cup->Position() - _cupFromNet;
  const Vec3 reach = hands - home;
  const float length = reach.Length();
  if (length > _cupArmReach) {
    const Vec3 along = reach * ((length - _cupArmReach) / length);
    _cupMabu->SetPosition(_cupMabu->Position() + along * follow);
  }
  const Vec2 want = _cupMabu->ToLocal(hands).XY();
  _cupNet.SetLocalPosition(Lerp(_cupNet.LocalPosition(), want, follow));
}

// He leaves the way he came, the cup in his hands, as far as he would have without coming along to her.
void ForeignBody_Stage_1::PutCupAway() {
  Play("gunk_4_{0}_shy");
  _cup->Get<BoneFollower>()->SetEnabled(false);
  _cup->SetRotation(0);
  _cup->SetParent(_hand_1);
  const float cameAlong = _cupMabu->LocalPosition().x - _cupMabuHome.x;
  UISetter::ObjectOut(_hand_1, kCupHandOutX - cameAlong, kHorizontal, 0.6f, "gunk_4_cup_out");
  ClearAfter(2);
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
