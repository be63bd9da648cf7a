// Mabu's mug rinses the slime out of the right eye and then the left, into a bowl the child holds under the chin.
#include <algorithm>
#include <cmath>

#include "game/chapters/foreign_body/foreign_body_stage_2.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {
namespace {

constexpr float kSecondsToFillPlate = 2;
constexpr float kTearSeconds = 0.33f;
constexpr float kFallSeconds = 0.4f;
constexpr float kSlide = InOutObject::kSlideSeconds;
constexpr float kHoseUpX = 0.6f;  // the mug comes up beside the cheek, Mabu beside it

}  // namespace

void ForeignBody_Stage_2::PrepareWash() {
  const bool isElon = _charName == "elon";
  _characterTear_r = isElon ? elonTearR : pinkyTearR;
  _characterTearFlow_r = isElon ? elonTearFlowR : pinkyTearFlowR;
  _characterTear_l = isElon ? elonTearL : pinkyTearL;
  _characterTearFlow_l = isElon ? elonTearFlowL : pinkyTearFlowL;
  _eye_r_collider = _eye_r->Get<BoxCollider>();
  _eye_l_collider = _eye_l->Get<BoxCollider>();
  _plate = Find<InOutObject>(ForChild("Plate_{0}"));
  _plateWater = _plate->Find<Skeleton>("Water");
  _hose = _hand->Find<TouchDragObject>("Hose");
  _hoseSprayCollider = _hose->Find<BoxCollider>("SprayCollider");
  _slime_r = StickSlimes(_eye_r, "r");
  _slime_l = StickSlimes(_eye_l, "l");
}

ForeignBody_Stage_2::Slimes ForeignBody_Stage_2::StickSlimes(const Ref<Object>& eye, std::string_view side) {
  Slimes slimes = eye->Find("Slimes")->GetAllInChildren<ForeignBody_Slame>(Search::All);
  Util::ShuffleArray(slimes);
  for (int index = 0; index < std::ssize(slimes); ++index) {
    const Ref<ForeignBody_Slame>& slime = slimes[index];
    Util::AttachToBone(_character, Format("{0}_slime_{1}_{2}", _charName, side, index), slime, true, true, true);
    const Ref<Object> splashes = Spawn(_charName == "elon" ? kRinseOfElon : kRinseOfPinky, slime->Position(), slime);
    splashes->SetName("Particle");
    splashes->SetActive(false);
    slime->CheckCollision(_hoseSprayCollider);
    slime->OnDie.Add(Then([this, index](const Ref<Object>& blob) { WashOff(index, blob); }));
  }
  return slimes;
}

void ForeignBody_Stage_2::BeginRightEye() {
  _character->Loop("idle_02");
  for (const auto& slime : _slime_l) slime->SetActive(false);
  _plate->SlideIn("gunk_5_plate_in").OnComplete(Then(&Self::OfferHose));
}

// For each eye Mabu holds the mug up on the eye's outer side, beside the face, and pours across it: for the right one
// it comes turned round, and it turns back before the left.
void ForeignBody_Stage_2::OfferHose() {
  Play("narr_safe_39");
  _hose->SetScaleX(-std::abs(_hose->Scale().x));
  _hand->SetLocalX(kHoseUpX);
  BringHand(_hand, "gunk_5_hand_in").OnComplete(Then(&Self::ArmTool, _hose));
}

void ForeignBody_Stage_2::BeginLeftEye() {
  _character->Loop("idle_03");
  for (const auto& slime : _slime_l) slime->SetActive(true);
  // The mug turns back and crosses to the left cheek, where it waits as it came up beside the right one.
  TurnRound(_hose, /*facingRight=*/false);
  Tween::LocalMoveX(_hose, -kHoseUpX, kSlide);
  UISetter::ObjectIn(_plate, _plate->destPos.y, kVertical, kSlide, "gunk_5_plate_in").OnComplete(Then([this] {
    _hose->SetEnabled(true);
    _touchGuide->Play(kFirstHint);
  }));
}

void ForeignBody_Stage_2::SetSpraying(bool spraying) {
  _hoseGrap = spraying;
  _hose->spine->Loop(spraying ? "spray" : "idle_02");
  for (const auto& slime : CurrentSlimes()) slime->SetCheck(spraying);
  if (spraying) {
    Play("gunk_5_hose_water");
  } else {
    Stop("gunk_5_hose_water");
  }
}

// While the spray is on the eye, water runs down the cheek and fills the plate.
void ForeignBody_Stage_2::Rinse() {
  const bool left = InStep(Step::LeftEye);
  const bool isOnEye = _hoseGrap && Util::IsIntersects(_hoseSprayCollider, left ? _eye_l_collider : _eye_r_collider);
  if (isOnEye) {
    _collisionTime = std::min(_collisionTime + Time::Delta(), kSecondsToFillPlate);
    _plateWater->SetScale(_collisionTime / kSecondsToFillPlate);
  }
  if (std::exchange(_isCollision, isOnEye) == isOnEye) return;

  const Ref<Skeleton>& tear = left ? _characterTear_l : _characterTear_r;
  const Ref<Skeleton>& stream = left ? _characterTearFlow_l : _characterTearFlow_r;
  _plateWater->Loop(isOnEye ? "idle_02" : "idle_01");
  Tween::Kill(tear);
  if (isOnEye) {
    Tween::Scale(tear, 1, kTearSeconds).Ease(Ease::OutBack);
    PlayThenLoop(stream, "on", "idle");
  } else {
    Tween::Scale(tear, 0, kTearSeconds);
    stream->ClearTrack();
    stream->Play("off");
  }
}

void ForeignBody_Stage_2::WashOff(int index, const Ref<Object>& blob) {
  Play("gunk_5_dirt");
  CurrentSlimes()[index]->SetEnabled(false);
  const Ref<Object> place = _plate->Find(Format("SlimePos_{0}", index));
  if (InStep(Step::RightEye)) Util::AttachToBone(_plateWater, Format("slime_{0}", index), place, false, true, true);
  Tween::Scale(blob, 0.5f, kFallSeconds);
  Tween::Jump(blob, place->Position(), 2, kFallSeconds).OnComplete(Then(&Self::LandInPlate, blob, place));
}

void ForeignBody_Stage_2::LandInPlate(const Ref<Object>& blob, const Ref<Object>& place) {
  Spawn(kSlimeLands, blob->Position());
  blob->SetParent(place);
  UISetter::Ggulung(blob);
  if (++_clearCnt < std::ssize(CurrentSlimes())) return;
  SetSpraying(false);
  if (InStep(Step::RightEye)) {
    FinishRightEye();
  } else {
    FinishLeftEye();
  }
  _touchGuide->Pause();
}

void ForeignBody_Stage_2::FinishRightEye() {
  _hose->ComeBack(Then([this] {
    _hose->Release(false);
    // The child keeps the bowl up under the chin, for the other eye.
    Play("gunk_5_plate_out");
    After(kSlide + 0.5f, &Self::StartStep, Step::LeftEye);
  }));
}

void ForeignBody_Stage_2::FinishLeftEye() {
  constexpr float kDelay = 0.2f;
  Disarm(_hose);
  // The mug fades in Mabu's hand, and he flies back to his place.
  Tween::Fade(_hose->Get<Skeleton>(), 0, kSlide).Delay(kDelay).Linear().OnComplete(Then([this] {
    _hose->SetActive(false);
  }));
  // and the child puts the bowl down, her arms by her sides again.
  UISetter::ObjectOut(_plate, _plate->startPos.y, kVertical, kSlide, "gunk_5_plate_out")
      .Delay(kDelay)
      .OnComplete(Then([this] { _character->Loop("idle_01"); }))
      .OnComplete(Later(0.5f, &Self::StartStep, Step::Drops));
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
