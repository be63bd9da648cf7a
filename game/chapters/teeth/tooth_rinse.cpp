// The rinse in the cup, the milk, and the tooth into the bottle for the hero to carry off.
#include "game/chapters/teeth/teeth_stage_2.h"
#include "game/common/stage_kit.h"
#include "platform/physics/body.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

constexpr float kSecondsForEachPiece = 0.3f;
constexpr int kDirtPieces = 10;
constexpr float kCupTiltPerUnit = -15 / 2.7f;  // degrees for each unit off the middle
constexpr float kBob = 0.5f;                   // the tooth's kick at each shake
// From the middle of the glass, the farthest the tooth goes: the inside is 1.15 each way, the tooth 0.65, and it keeps
// clear of the wall and its shine.
constexpr float kToothRoomInCup = 0.35f;
// And up and down, in the glass's units: the root tips (0.88 below its middle) keep over the floor, at -1.3, and the
// crown (0.7 above it) under the water's top, at 0.58 when the water is lowest.
constexpr float kToothLowestInCup = -0.36f;
constexpr float kToothHighestInCup = -0.14f;
constexpr float kCupOutX = 12;
constexpr Vec3 kCupArmAway{2.5f, -4.3f};  // from the grip along the glove's arm, out of sight below on the right
constexpr float kCupLift = 0.6f;          // off the table top as it is carried away
constexpr float kMilkOutX = 10;
constexpr Vec3 kHeroExit{9, 6};      // up and away to the right, clear of the back button
constexpr float kTakeOffDip = 0.8f;  // a small one before he takes off, not down behind the table
// He lifts the bottle by its cap up off the table, so that the milk and the tooth in it show whole above the table top.
constexpr Vec3 kLiftOffTheTable{0, 0.6f};
constexpr float kLiftSeconds = 0.4f;
constexpr float kRisenToothY = 0.8f;  // the crown out of the water, the root still in the cup that holds it
constexpr float kLifterHighY = 12;    // the lifting glove, far enough above the tooth to come into sight at speed
constexpr float kLifterGripY = 0.6f;  // and on its crown
constexpr float kGloveAwayY = 10;     // a glove that lets go goes up out of sight
constexpr float kAwaySeconds = 0.6f;
constexpr float kPourTilt = 100;         // the carton's top turned over the bottle's mouth
constexpr float kPourReach = 0.55f;      // and moved along so that its spout is above the mouth
constexpr int kPouringCartonOrder = 22;  // over the creatures and the table, under the bottle

void SetBody(const Ref<Node>& node, bool enabled) { node->Get<Body>()->SetEnabled(enabled); }

}  // namespace

// --- The rinse ---

void Teeth_Stage_2::ArmCup() {
  InputManager::Instance().SetMovableBoundary(Find<BoxCollider>("InputBoundrary"));
  Arm(_cupRoot, {.press = Then(&Self::OnPress),
                 .release = Then(&Self::OnRelease),
                 .drag = Then(&Self::OnDrag),
                 .touchScale = 1.05f});
  SetBody(_handDirtyTooth, true);
  _handDirtyTooth->SetMaskInteraction(MaskInteraction::Inside);
  for (const auto& dirt : _dirtys) dirt->SetMaskInteraction(MaskInteraction::Inside);
  _handGuide->Play(0.2f);
}

void Teeth_Stage_2::ShakeCup() {
  PlayUnlessPlaying("tooth_6_cup_shake");
  _cupRoot->SetRotation(_cupRoot->Position().x * kCupTiltPerUnit);
  _cupMiddle->SetRotation(0);
  UISetter::SetDifferentAnimation(_cupMiddle, "wave", true);
  _cupWaveParticle->SetActive(true);
  _dragTime += Time::Delta();
  if (_dragTime > kSecondsForEachPiece && _clearCnt < static_cast<int>(_dirtys.size())) LoosenDirt();
  _cupFront->FindSlot("dirtywater").SetAlpha((_dragTime + static_cast<float>(_clearCnt) * kSecondsForEachPiece) / 3);
  _handDirtyTooth->Get<Body>()->AddImpulse({0, kBob});
}

void Teeth_Stage_2::LoosenDirt() {
  const auto& dirt = _dirtys[_clearCnt];
  SetBody(dirt, true);
  dirt->SetParent(_teethRoot);
  dirt->SetOrder(dirt->Order() + 10);
  _dragTime = 0;
  if (++_clearCnt != kDirtPieces) return;
  Stop("tooth_6_cup_shake");
  _cupRoot->Release(false);
  UISetter::SetDifferentAnimation(_cupMiddle, "idle", true);
  _cupWaveParticle->SetActive(false);
  _teethRoot->SetScale(1);
  _cupRoot->SetScale(1);
  Tween::MoveX(_cupRoot, 0, 0.3f);
  Tween::Rotate(_cupRoot, 0, 0.3f);
  Tween::Rotate(_cupMiddle, 0, 0.3f).OnComplete(Then(&Self::EndRinse));
}

// The glass is shaken faster than the water moves the tooth: it is kept in the water between the walls, upright in
// the glass as it tilts, never seen in them, through the floor or over the water's top.
void Teeth_Stage_2::KeepToothInCup() {
  const auto body = _handDirtyTooth->Get<Body>();
  if (!body->IsEnabled()) return;
  const Vec3 inCup = _cupRoot->ToLocal(_handDirtyTooth->Position());
  const Vec3 kept{std::clamp(inCup.x, -kToothRoomInCup, kToothRoomInCup),
                  std::clamp(inCup.y, kToothLowestInCup, kToothHighestInCup), inCup.z};
  if (kept.y != inCup.y) body->velocity.y = 0;
  if (kept.x != inCup.x || kept.y != inCup.y) _handDirtyTooth->SetPosition(_cupRoot->ToWorld(kept));
  _handDirtyTooth->SetRotation(_cupRoot->Rotation());
}

// What has come off stays off, and the time shaken still counts.
void Teeth_Stage_2::CupLetGo() {
  Stop("tooth_6_cup_shake");
  _cupRoot->SetEnabled(false);
  _teethRoot->SetScale(1);
  Tween::MoveX(_cupRoot, 0, 0.3f);
  Tween::Rotate(_cupRoot, 0, 0.3f);
  Tween::Rotate(_cupMiddle, 0, 0.3f).OnComplete(Then([this] { _cupRoot->SetEnabled(true); }));
  UISetter::SetDifferentAnimation(_cupMiddle, "idle", true);
  _cupWaveParticle->SetActive(false);
  _handGuide->Play(kNextHint);
}

void Teeth_Stage_2::EndRinse() {
  After(1.5f, [this] {
    for (const auto& dirt : _dirtys) SetBody(dirt, false);
  });
  SetBody(_handDirtyTooth, false);
  _handDirtyTooth->SetMaskInteraction(MaskInteraction::None);
  Tween::LocalMove(_handDirtyTooth, {0, -1}, 0.3f);
  // A glove reaches down into the cup and takes the tooth by its crown before it rises.
  const Ref<Object> lifter = _handDirtyTooth->Find("Lifter");
  lifter->SetLocalPosition({0, kLifterHighY});
  lifter->SetActive(true);
  Tween::LocalMoveY(lifter, kLifterGripY, 0.55f).Ease(Ease::OutQuad);
  Tween::Rotate(_handDirtyTooth, 0, 0.6f).Delay(0.6f);
  Tween::LocalMoveY(_handDirtyTooth, kRisenToothY, 0.6f)
      .Ease(Ease::OutBack)
      .Delay(0.6f)
      .OnStart(Playing("tooth_6_tooth_up"))
      .OnComplete(Then(&Self::RaiseCleanTooth));
}

void Teeth_Stage_2::RaiseCleanTooth() {
  After(0.1f, [this] {
    Play("tooth_6_tooth_shine");
    Spawn(kShine, _handDirtyTooth->Position() + Vec3{-0.5f, 0.4f});
  });
  // A glove reaches up from below on the right, and its fingers close across the front of the cup.
  After(1, [this] {
    const Ref<Object> glove = _cupRoot->Find("Glove");
    const Vec3 grip = glove->LocalPosition();
    glove->SetLocalPosition(grip + kCupArmAway);
    glove->SetActive(true);
    Tween::LocalMove(glove, grip, 0.5f).Ease(Ease::OutQuad);
  });
  After(1.6f, &Self::TakeCupAway);
}

// The glove carries the clean tooth away to the left, its arm reaching down from above, while the other lifts the cup,
// with the dirt, off the table and carries it away to the right, towards its arm: no swing back first, which would
// push it. Neither leaves through the top, where the tooth would be seen last, below its glove.
void Teeth_Stage_2::TakeCupAway() {
  _handDirtyTooth->SetParent(this);
  Tween::MoveX(_handDirtyTooth, -kCupOutX, kAwaySeconds).Ease(Ease::InQuad);
  _teethRoot->SetParent(_cupRoot);
  UISetter::ObjectOut(_cupRoot, kCupOutX, kHorizontal, 0.6f, "tooth_6_cup_out")
      .Ease(Ease::InQuad)
      .OnComplete(Later(0.5f, &Self::StartStep, Step::Milk));
  Tween::MoveY(_cupRoot, _cupRoot->Position().y + kCupLift, 0.25f).Ease(Ease::OutQuad);
}

// A glove that lets go of what it held goes up out of sight, leaving it where it is.
void Teeth_Stage_2::RiseAway(const Ref<Node>& glove) {
  glove->SetParent(this);
  Tween::MoveY(glove, kGloveAwayY, kAwaySeconds).Ease(Ease::InQuad);
}

// --- The milk ---

void Teeth_Stage_2::OfferMilk() {
  InputManager::Instance().SetMovableBoundary({});
  const auto bottle = _bottle->Get<InOutObject>();
  Tween::MoveX(_bottle, bottle->destPos.x, 0.6f).Ease(Ease::OutQuad);
  Tween::MoveY(_bottle, bottle->destPos.y, 0.6f).Ease(Ease::InQuad).OnComplete(Then([this] {
    RiseAway(_bottle->Find("Glove"));
  }));
  _milk->SetActive(true);
  Play("tooth_7_hand_in");
  // The pouring says nothing, so the milk can be poured while it is asked for.
  UISetter::ObjectIn(_hand, _hand->destPos.y, kVertical, 0.6f).OnComplete(Then(&Self::ArmFromHand, _milk));
}

// Held by its crown, the tooth comes down from above, as the glove took it up out of the cup.
void Teeth_Stage_2::OfferCleanTooth() {
  Play("narr_safe_55");
  _cleanTooth->SetActive(true);
  _hand->SetLocalPosition({_hand->LocalPosition().x, -_hand->startPos.y});
  UISetter::ObjectIn(_hand, _hand->destPos.y, kVertical, 0.6f, "tooth_8_hand_in")
      .OnComplete(Then(&Self::ArmFromHand, _cleanTooth));
}

void Teeth_Stage_2::ArmFromHand(const Ref<TouchDragObject>& prop) {
  Arm(prop, {.press = Then(&Self::OnPress), .release = Then(&Self::OnRelease), .drag = Then(&Self::OnDrag)});
  prop->SetParent(this);
  Hint(prop);
}

// The glove tips the carton over the bottle's mouth, behind the bottle, while the milk rises in it, then takes it
// away to the right.
void Teeth_Stage_2::PourMilk() {
  Disarm(_milk);
  Tween::Jump(_milk, Util::GetBoneWorldPos(_bottle, "out_milk"), 1, 0.3f).Linear().OnComplete(Then([this] {
    Play("tooth_7_milk_pour");
    _milk->Get<SpriteRenderer>()->SetOrder(kPouringCartonOrder);
    _milk->Find("Glove/Back")->Get<SpriteRenderer>()->SetOrder(kPouringCartonOrder - 1);
    _milk->Find("Glove/Sleeve")->Get<SpriteRenderer>()->SetOrder(kPouringCartonOrder - 2);
    _milk->Find("Glove/Front")->Get<SpriteRenderer>()->SetOrder(kPouringCartonOrder + 1);
    Tween::Rotate(_milk, kPourTilt, 0.3f);
    Tween::MoveX(_milk, _milk->Position().x + kPourReach, 0.3f);
    const Ref<Object> stream = _bottle->Find("Stream");
    After(0.3f, [stream] { stream->SetActive(true); });
    _bottle->Play("full").OnComplete(Then([this, stream] {
      stream->SetActive(false);
      Tween::Rotate(_milk, 0, 0.4f);
      UISetter::ObjectOut(_milk, kMilkOutX, kHorizontal, 0.6f, "tooth_7_milk_out");
      After(0.5f, &Self::StartStep, Step::Tooth);
    }));
  }));
}

// --- The tooth into the bottle ---

void Teeth_Stage_2::PutToothInMilk() {
  Disarm(_cleanTooth);
  const Vec3 cap = Util::GetBoneWorldPos(_bottle, "bottle_cap");
  Tween::Jump(_cleanTooth, cap + Vec3{0, 0.3f}, 1, 0.3f).Linear().OnComplete(Then([this, cap] {
    Play("tooth_8_tooth_splash");
    Spawn(kInMilk, cap + Vec3{0, -0.2f});
    RiseAway(_cleanTooth->Find("Glove"));
    _cleanTooth->SetActive(false);
    _bottle->Play("in").OnComplete(Then(&Self::CloseBottle));
  }));
}

void Teeth_Stage_2::CloseBottle() {
  Play("tooth_8_cap_close");
  const Ref<Object> lid = _bottle->Find("Cap");
  lid->SetPosition({lid->Position().x, kGloveAwayY});
  lid->SetActive(true);
  Tween::MoveY(lid, Util::GetBoneWorldPos(_bottle, "bottle_cap").y, 0.6f)
      .Ease(Ease::OutQuad)
      .OnComplete(Then([this, lid] {
        RiseAway(lid->Find("Glove"));
        UISetter::Ggulung(_bottle).OnComplete(Then([this] {
          UISetter::ObjectIn(_hero, _hero->Get<InOutObject>()->destPos.y, kVertical, 0.6f, "tooth_8_mabu_in")
              .OnComplete(Then(&Self::HeroTakesBottle));
        }));
      }));
}

// He reaches over to the bottle with the hand he holds ready at his side, and his fist closes round its cap: his own
// figure then draws it there, at the size it stood on the table; the taken one stays until the change of pose is done.
void Teeth_Stage_2::HeroTakesBottle() {
  _hero->Find("04_mini_tail")->SetActive(true);
  Play("tooth_8_tooth_get");
  const Vec3 reach = _bottle->Position() - Util::GetBoneWorldPos(_hero, "bottle");
  Tween::Move(_hero, _hero->Position() + reach, 0.3f).Ease(Ease::OutQuad).OnComplete(Then([this] {
    _bottle->SetParent(_bottleBoneTransform);
    _bottle->SetLocalPosition({});
    _hero->Loop("03_teeth/talk");
    Tween::Move(_hero, _hero->Position() + kLiftOffTheTable, kLiftSeconds).Ease(Ease::InOutSine);
    After(0.2f, [this] { _bottle->SetActive(false); });
    Play("narr_safe_56", Then([this] {
           Play("tooth_8_mabu_out");
           _hero->Loop("03_teeth/fly");
           Tween::Move(_hero, kHeroExit, 1).Ease(Ease::InBack, kTakeOffDip).OnComplete(Later(0.5f, &GameStage::Clear));
         }));
  }));
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
