// The building's second step: the alarm has called a rescuer, who opens the lift in which three friends wait with his
// lift key; taps give Vuvu the strength that she lends to his key.
#include "game/chapters/quake/quake_stage_2.h"

#include <algorithm>

#include "game/common/stage_kit.h"
#include "platform/physics/body.h"
#include "platform/render/particle_effect.h"

namespace Game::Wardling::Scripts::_10_Quake {
namespace {

constexpr float kLandingX = 15.6f;  // in the map
// At the landing's far end from the chute, with Mum beside it: the friends stand between them and the chute, so that
// no one who is carried to it passes anyone who waits.
constexpr Vec3 kChildOnLanding{11.2f, -1.55f, 0};
constexpr Vec3 kMumAtFarEnd{-5.7f, -1.6f, 0};  // where she let go, on the child's other side from the chute
constexpr int kMumWaitingOrder = 9;
// On a screen narrower than the landing, the landing is framed a little to the right of its far end, so that Mum, who
// stands at its left end, is whole with room to spare; from the view's middle, in world units.
constexpr float kMumLeftmost = 6.7f;
constexpr float kScrollSeconds = 2;
constexpr float kChargeOfTap = 0.6f;  // seconds
constexpr float kOneThird = 0.33f;
constexpr float kTwoThirds = 0.66f;
constexpr Vec2 kFullGauge{0.38f, 1.69f};
constexpr float kWidestGap = 0.75f;  // for each half, before the door bursts
constexpr float kBurstGap = 2.5f;
constexpr float kBurstSeconds = 0.3f;
// As the doors burst she heaves the left one back with her fists on its edge, short of the rescuer beside it, her boots
// above Bell's head from the first moment it shows; then she flies straight up out of the close-up and off the
// screen's top, whole, at every shape. In her parent's units.
constexpr Vec2 kVuvuHeave{-0.3f, 0.1f};
constexpr float kVuvuGoneY = 5.4f;
constexpr float kVuvuFlightSeconds = 0.8f;
constexpr int kBurstEffect = 3;
// The burst shines along the top of the doors as they fly apart, above the friends' heads and small enough to leave
// their faces clear; in the doors' units.
constexpr Vec3 kBurstAboveHeads{0, 2.15f, 0};
constexpr float kBurstScale = 0.5f;
constexpr int kTapEffect = 4;
// A tap's spark shines on the door it lands on; in the gap between the doors, or near enough to it for its twinkles to
// spread into it, it shines behind the friends' faces (and the doors).
constexpr float kSparkSpread = 0.45f;  // world units
constexpr int kSparkOnDoorsOrder = 111;
constexpr int kSparkBehindFriendsOrder = 103;

}  // namespace

void Quake_Stage_2::FindLift() {
  const Ref<Object> elevator = Find("Map/Next/Elevator");
  _door = elevator->Find("Doors");
  _friends = elevator->Find("Friends")->GetAllInChildren<Skeleton>(Search::All);
  _caution = elevator->Find("Caution");
  _popup = Find<GamePopup>("NextObject/Popup");
  _popupDoor = _popup->popupBack->Find("Doors");
  _doorInput = _popupDoor->Get<UserInput>();
  _doorInput->onPress.Add(Then(&Quake_Stage_2::OnInputPress));
  _doorInput->onRelease.Add(Then(&Quake_Stage_2::OnInputRelease));
  _doorInput->SetEnabled(false);
  _popupDoorL = _popupDoor->Find("L");
  _popupDoorR = _popupDoor->Find("R");
  _vuvu = Find<Skeleton>("NextObject/Vuvu");
  _vuvuParticle = _vuvu->Find("07_mini_spread_light");
  _keyRescuer = _popup->popupBack->Find<Skeleton>("Rescuer");
  _landingRescuer = Find("Map/Next/Rescuer");
  _miniGauge = Find("NextObject/Gauge");
  _miniGaugeFill = _miniGauge->Find<SpriteRenderer>("Fill");
  _miniGaugeIcon = _miniGauge->Find("Icon");
  _touchSpine = Find("NextObject/TouchSpine");
}

void Quake_Stage_2::GoToLanding() {
  _character->Get<CapsuleCollider>()->Remove();
  _character->Get<Body>()->Remove();
  const auto camera = Camera::Main();
  Find("NextObject")->SetPosition({camera->Position().x, 0, 0});
  const float halfWidth = ResolutionManager::Instance().GameRealSize().x;
  const float rightmostView = kMapHalfSize.x - halfWidth;
  const float roomForMum = std::max(0.f, kMumLeftmost - halfWidth);
  Tween::LocalMoveX(Find("Map"), rightmostView - kLandingX + roomForMum, kScrollSeconds).Linear();
  Tween::LocalMoveY(camera, 0, kScrollSeconds).Linear();
  FaceRight();
  ShowRunning(true);
  Tween::LocalMove(_character, kChildOnLanding, kScrollSeconds).Linear().OnComplete(Then(&Quake_Stage_2::HearAlarm));
}

void Quake_Stage_2::HearAlarm() {
  // The alarm, and then the friends' cries from the stuck lift, worry them both.
  _character->Loop("10_quake/led_worry");
  _mum->Loop("lead_worry");
  UISetter::SetParticleEmission(_charParticle, false);
  Play("quake_7_alarm");
  PopUp(_caution, 0.2f).OnComplete(Then(&Quake_Stage_2::HearFriends));
}

void Quake_Stage_2::HearFriends() {
  Tween::Scale(_door, 1.1f, 0.15f)
      .Delay(0.5f)
      .Linear()
      .Yoyo(4)
      .OnStart(Then([this] {
        PlayAll({"quake_7_elon_scream", "quake_7_rou_scream", "quake_7_bell_scream"});
      }))
      .OnComplete(Later(1, &Quake_Stage_2::ShowDoor));
}

void Quake_Stage_2::ShowDoor() {
  Play("narr_fire_60");
  _landingRescuer->SetActive(false);
  _popup->Show(Then(&Quake_Stage_2::BringVuvu));
}

void Quake_Stage_2::BringVuvu() {
  _popupDoorLStartPosX = _popupDoorL->LocalPosition().x;
  _popupDoorRStartPosX = _popupDoorR->LocalPosition().x;
  Play("op_hero_in");
  Tween::LocalMove(_vuvu, _vuvu->Get<InOutObject>()->destPos, 1.2f)
      .Ease(Ease::InCubic)
      .OnComplete(Then(&Quake_Stage_2::ShowGauge));
}

void Quake_Stage_2::ShowGauge() {
  _vuvu->Loop("10_quake/grip");
  Play("gauge_in");
  _miniGauge->SetActive(true);
  Tween::Scale(_miniGauge, 1, kPopSeconds)
      .From(0.f)
      .Delay(0.2f)
      .Ease(Ease::OutBack)
      .OnComplete(Then(&Quake_Stage_2::AcceptTaps));
}

void Quake_Stage_2::AcceptTaps() {
  _isAttackPossible = true;
  _doorInput->SetEnabled(true);
  _touchSpine->SetActive(true);
  _handGuideTouch->Play(kFirstHint);
}

void Quake_Stage_2::OnInputPress() {
  _handGuideTouch->Pause();
  Play("quake_7_touch");
  if (_attackTime == 0 && _gaugeStep == 0) Play("quake_7_door_strength_01");
  const Vec2 at = InputManager::Instance().GetInputWorldPosition2d();
  const float gapFrom = _popupDoorL->Find<SpriteRenderer>("Image")->Bounds().max.x;
  const float gapTo = _popupDoorR->Find<SpriteRenderer>("Image")->Bounds().min.x;
  const bool inGap = at.x > gapFrom - kSparkSpread && at.x < gapTo + kSparkSpread;
  Spawn(kTapEffect, at)->Get<ParticleEffect>()->order = inGap ? kSparkBehindFriendsOrder : kSparkOnDoorsOrder;
  _attackTime = kChargeOfTap;
}

void Quake_Stage_2::OnInputRelease() { _handGuideTouch->Play(kNextHint); }

void Quake_Stage_2::Charge() {
  _attackTime > 0 ? Strain() : Rest();
  _gaugeTime = Clamp(_gaugeTime, 0, _MAX_TIME);
  const float share = _gaugeTime / _MAX_TIME;
  _gaugeStep = LevelAt(share);
  _miniGaugeFill->SetSize({kFullGauge.x, kFullGauge.y * share});
  _miniGaugeIcon->SetLocalPosition({0, kFullGauge.y * share, 0});
  if (_gaugeStep != _tempgaugeStep) ApplyLevel();
  if (_gaugeTime >= _MAX_TIME) FinishCharging();
}

void Quake_Stage_2::Strain() {
  _attackTime -= Time::Delta();
  _gaugeTime += Time::Delta();
  if (_vuvu->AnimationName() != "10_quake/power") {
    _vuvu->Loop("10_quake/power");
    _keyRescuer->Loop("key_turn");
    Stop("quake_7_vuvu_tired");
    PlayUnlessPlaying("quake_7_hero_charge");
  }
  PlayUnlessPlaying("quake_7_vuvu_strength_01");
  _vuvuParticle->SetActive(true);
}

void Quake_Stage_2::Rest() {
  _attackTime = 0;
  _gaugeTime -= Time::Delta();
  if (_vuvu->AnimationName() == "10_quake/power") {
    _vuvu->Loop("10_quake/hard");
    _keyRescuer->Loop("key_hold");
    Stop("quake_7_hero_charge");
    Play("quake_7_vuvu_tired");
  }
  _vuvuParticle->SetActive(false);
}

// While it charges the door does not shut, and while it drains it does not reach its widest.
float Quake_Stage_2::LevelAt(float share) const {
  const bool isRising = _attackTime > 0;
  if (share >= 1) return isRising ? 1 : _gaugeStep;
  if (share >= kTwoThirds) return kTwoThirds;
  if (share >= kOneThird) return kOneThird;
  return isRising && share > 0 ? _gaugeStep : 0;
}

void Quake_Stage_2::ApplyLevel() {
  if (_gaugeStep > 0 && _gaugeStep > _tempgaugeStep) {
    UISetter::Ggulung(_miniGaugeIcon);
    PlayAll({"quake_7_door_strength_02", "quake_7_door_open_01"});
    if (_gaugeStep == kOneThird && !_isDoorShake) SetDoorShaking(true);
  } else if (_gaugeStep == 0) {
    SetDoorShaking(false);
  }
  _popupDoorL->SetLocalX(_popupDoorLStartPosX - kWidestGap * _gaugeStep);
  _popupDoorR->SetLocalX(_popupDoorRStartPosX + kWidestGap * _gaugeStep);
  // Vuvu keeps her hands on the edge of the left door as she pulls it open.
  const float opened = kWidestGap * _gaugeStep * _popupDoor->WorldScale().x / _vuvu->Parent()->WorldScale().x;
  _vuvu->SetLocalX(_vuvu->Get<InOutObject>()->destPos.x - opened);
  _tempgaugeStep = _gaugeStep;
}

void Quake_Stage_2::SetDoorShaking(bool shaking) {
  _isDoorShake = shaking;
  for (const auto& [half, outwards] : {std::pair(_popupDoorL, -0.04f), std::pair(_popupDoorR, 0.04f)}) {
    const Ref<Object> image = half->Find("Image");
    Tween::Kill(image);
    image->SetLocalPosition({});
    if (shaking) Tween::LocalMoveX(image, outwards, 0.08f).Relative().Yoyo();
  }
}

void Quake_Stage_2::FinishCharging() {
  _touchSpine->SetActive(false);
  _isAttackPossible = false;
  _doorInput->SetEnabled(false);
  _handGuideTouch->Pause();
  SetDoorShaking(false);
  // She holds on, still pulling, till the doors burst.
  UISetter::SetDifferentAnimation(_vuvu, "10_quake/power", true);
  Play("gauge_out");
  Tween::Scale(_miniGauge, 0, kPopSeconds).Delay(0.3f).Ease(Ease::InBack).OnComplete(Then(&Quake_Stage_2::BurstDoor));
}

void Quake_Stage_2::BurstDoor() {
  const auto fling = [](const Ref<Object>& half, float by) {
    return Tween::LocalMoveX(half, by, kBurstSeconds).Relative().Delay(0.2f).Ease(Ease::OutBack);
  };
  fling(_popupDoorL, -kBurstGap).OnStart(Then(&Quake_Stage_2::Heave));
  fling(_popupDoorR, kBurstGap).OnComplete(Then(&Quake_Stage_2::Rejoice));
}

void Quake_Stage_2::Heave() {
  _vuvuParticle->SetActive(false);
  _vuvu->Loop("10_quake/grip");
  Tween::LocalMove(_vuvu, _vuvu->LocalPosition() + Vec3(kVuvuHeave), kBurstSeconds).Ease(Ease::OutQuad);
  // He turns from the lock to the friends at once: blended, his side-on shoes would pass through edge-on, as thin as
  // a line.
  _keyRescuer->Loop("done").SetMix(0);
  Stop("quake_7_hero_charge");
  PlayAll({"quake_7_vuvu_strength_02", "quake_7_door_open_02"});
  Spawn(kBurstEffect, _popupDoor->Position() + kBurstAboveHeads * _popupDoor->WorldScale().y)->SetScale(kBurstScale);
}

void Quake_Stage_2::Rejoice() {
  PlayAll({"quake_7_elon_joy", "quake_7_bell_joy", "quake_7_rou_joy", "quake_9_vuvu_out"});
  _vuvu->Loop("10_quake/fly_up");
  Tween::LocalMoveY(_vuvu, kVuvuGoneY, kVuvuFlightSeconds).Ease(Ease::OutQuad).OnComplete(Then([this] {
    _vuvu->SetActive(false);
  }));
  for (const auto& freed : _popup->popupBack->Find("Friends")->GetAllInChildren<Skeleton>())
    freed->Loop("10_quake/joy");
  After(2, &Quake_Stage_2::FreeFriends);
}

// While the close-up covers the landing she lets go and waits beside the child, on its far side from the chute, to see
// every child into it before her.
void Quake_Stage_2::LetGoOfMum() {
  _led = false;
  ShowRunning(false);
  _mum->SetParent(Find("Map/Next"));
  _mum->SetLocalPosition(kMumAtFarEnd);
  _mum->SetTurn(0);
  _mum->SetOrder(kMumWaitingOrder);
  _mum->Loop("wait");
}

void Quake_Stage_2::FreeFriends() {
  LetGoOfMum();
  _door->SetActive(false);
  _caution->SetActive(false);
  // They stand on the landing once the close-up that shows them in the lift has gone, so that each is seen once.
  _popup->Hide(Then([this] {
    for (const auto& freed : _friends) {
      freed->SetActive(true);
      freed->Loop("10_quake/idle_02");
    }
    _landingRescuer->SetActive(true);
    Play("narr_safe_120", Playing("narr_safe_121"));
    After(0.5f, &Quake_Stage_2::StartStep, Step::Chute);
  }));
}

}  // namespace Game::Wardling::Scripts::_10_Quake
