// The room's first two steps: the extinguisher's pin, and spraying out every flame.
#include <algorithm>
#include <optional>

#include "game/chapters/fire/fire_stage_1.h"

#include "game/common/stage_kit.h"
#include "platform/render/particle_emitter.h"

namespace Game::Wardling::Scripts::_09_Fire {
namespace {

constexpr float kPinOutX = 1.37f;  // local; the pin is free and locks there
constexpr int kPulledPinOrder = 20;
constexpr float kPinGoneX = 9.5f;
constexpr float kPinTouchScale = 1.09f;
// Keeps the nozzle out of the right part of a 16:9 screen, and as much more as a wider one shows.
constexpr float kDesignHalfWidth = 6.4f;
constexpr float kNozzleRightMargin = 2;
constexpr float kClearOfChild = 0.9f;  // world units: a step of floor between Ruwa's figure and the waiting child
constexpr float kJetStep = 0.25f;
// The jet is aimed at a flame's foot, this far up of the flame's own scale; its drops fly just that far.
constexpr float kAimAboveFoot = 0.3f;
// Degrees, 90 up: from below the flames the jet leaves the nozzle to the left and up towards a flame's foot, or down to
// it, never straight up or back towards the child.
constexpr float kJetLowest = 250;
constexpr float kJetHighest = 120;
// Local to the room: while she says that only she uses the extinguisher, Ruwa shows herself with it in front of the
// window, high between the curtain and the child; from there she flies down to spray.
constexpr float kAtWindowY = 0;
constexpr float kToWindowSeconds = 0.3f;
// Of the time a drop takes to reach the foot: it fades out in the last of it, and so as it lands there.
constexpr Vec2 kDropLifeAtFoot{1, 1.04f};
constexpr int kAimRounds = 4;
// Reaching no flame, the spray is a short spurt that falls away to the left, seconds of a drop's life and degrees.
constexpr Vec2 kSpurtLife{.03f, .05f};
constexpr float kSpurtDirection = 225;

}  // namespace

void Fire_Stage_1::ShowExtinguisher() {
  Play("narr_safe_108");
  Tween::LocalMoveY(_extinguisher, kAtWindowY, kToWindowSeconds).Ease(platform::Ease::OutQuad);
  After(1, [this] { _extinguisherPopup->Show(Then(&Self::ArmPin)); });
}

void Fire_Stage_1::ArmPin() {
  Arm(_extinguisherPin, {.press = Then(&Self::TakePin),
                         .release = Then(&Self::DropPin),
                         .drag = Then(&Self::PullPin),
                         .touchScale = kPinTouchScale});
  _handGuideDrag->Play(0.2f);
}

void Fire_Stage_1::TakePin() { _handGuideDrag->Pause(); }

// It stays where it was let go.
void Fire_Stage_1::DropPin() { _handGuideDrag->Play(kNextHint); }

void Fire_Stage_1::PullPin(Ref<TouchDragObject> pin) {
  PlayUnlessPlaying("fire_2_pin_pull");
  if (pin->LocalPosition().x < kPinOutX) return;
  _handGuideDrag->Pause();
  pin->Release(false);
  pin->SetLocalPosition({kPinOutX, pin->LocalPosition().y, 0});
  pin->Get<SpriteRenderer>()->SetOrder(kPulledPinOrder);
  pin->Find<SpriteRenderer>("Back")->SetOrder(kPulledPinOrder - 1);
  Spawn(kBurst, pin->Position());
  Play("fire_2_pin_particle");
  After(0.5f, &Self::ThrowPinAway);
}

void Fire_Stage_1::ThrowPinAway() {
  UISetter::ObjectOut(_extinguisherPin, kPinGoneX, kHorizontal, 0.6f, "fire_2_pin_out").OnComplete(Later(0.2f, [this] {
    _extinguisherPopup->Hide(Later(0.2f, &Self::StartStep, Step::Spray));
  }));
}

void Fire_Stage_1::BringExtinguisher() {
  Play("narr_fire_24");
  _fires = Find("Scale/Others")->GetAllInChildren<Fire_Stage_1_Fire>();
  for (const auto& fire : _fires) fire->OnDie = Then(&Self::OnFireDie);
  UISetter::ObjectIn(_extinguisher, _extinguisher->Get<InOutObject>()->destPos.y, kVertical, 0.6f)
      .OnComplete(Then(&Self::ArmNozzle));
}

void Fire_Stage_1::ArmNozzle() {
  Arm(_nozzle, {.press = Then(&Self::StartSpraying), .release = Then(&Self::StopSpraying), .drag = Then(&Self::Spray)});
  KeepRuwaInView();
  _collider = _nozzle->Find<Collider>("Collider");
  Hint(_nozzle, "fire_3_extinguisher_guide", 0.2f);
}

// Ruwa's figure reaches past the nozzle in her paw: the nozzle stays so far left and low that she never flies over
// the child waiting by the door, nor comes within a step of him, nor out of the top of the screen, and out of the right
// part of the screen; and so high that her feet stay above the bottom of the screen as she sprays from below a flame.
void Fire_Stage_1::KeepRuwaInView() {
  const Vec2 half = ResolutionManager::Instance().GameRealSize();
  const Rect figure = _extinguisher->LocalBounds();
  const Vec2 scale = _extinguisher->WorldScale();
  const Vec2 past = _extinguisher->Position().XY() + figure.max * scale - _nozzleBone.WorldPosition().XY();
  const Rect child = _character->LocalBounds();
  const float childLeft = std::min(_character->Get<Collider>()->GetBounds().min.x,
                                   _character->Position().x + child.min.x * _character->WorldScale().x);
  const float rightmost = childLeft - kClearOfChild - past.x;
  // The drag adds the reach of the nozzle's own touch circle to each padding.
  const Vec2 reach = _nozzle->TouchCollider()->GetBounds().XY().max - _nozzle->Position().XY();
  _nozzle->customPaddingRight = std::max(half.x - kDesignHalfWidth + kNozzleRightMargin, half.x - rightmost - reach.x);
  _nozzle->customPaddingTop = std::max(0.f, past.y - reach.y);
  const float below = _nozzleBone.WorldPosition().y - (_extinguisher->Position().y + figure.min.y * scale.y);
  const float reachDown = _nozzle->Position().y - _nozzle->TouchCollider()->GetBounds().min.y;
  _nozzle->customPaddingBottom = std::max(0.f, below - reachDown);
}

void Fire_Stage_1::StartSpraying() {
  _touchGuide->Pause();
  UISetter::SetActive(_nozzle->particle, true);
  AimJet();
  _extinguisher->Loop("on");
  PlayAll({"fire_3_extinguisher_on", "fire_3_extinguisher_work"});
}

// The nozzle has already hidden its spray.
void Fire_Stage_1::StopSpraying() {
  _extinguisher->Loop("off");
  _nozzle->ComeBack(Then([this] { _touchGuide->Play(kNextHint); }));
  Play("fire_3_extinguisher_off");
  Stop("fire_3_extinguisher_on");
  Stop("fire_3_extinguisher_work");
}

// Only while the nozzle moves.
void Fire_Stage_1::Spray() {
  for (const auto& fire : _fires) {
    if (Util::IsIntersects(fire->collider, _collider)) fire->OnCollision();
  }
  AimJet();
}

// While the spray reaches a flame, the jet is aimed low, at the foot of the flame that the finger aims it at, the one
// nearest the middle of the spray's reach, as a fire is put out. Its drops fly in the room, not with the nozzle, so
// that each lands where it was aimed however fast the finger moves. Reaching none, or where the jet would cross the
// child's face as the finger carries Ruwa past him, it is only a short spurt falling from the nozzle.
void Fire_Stage_1::AimJet() {
  const Vec2 start = _nozzle->particle->Position().XY();
  const Vec2 aim = _collider->Center().XY();
  std::optional<Vec2> foot;
  for (const auto& fire : _fires) {
    if (!Util::IsIntersects(fire->collider, _collider)) continue;
    const Vec2 at = fire->Position().XY() + Vec2{0, kAimAboveFoot * fire->WorldScale().y};
    if (at.x >= start.x) continue;  // behind the nozzle: the jet never turns back
    if (!foot || Distance(aim, at) < Distance(aim, *foot)) foot = at;
  }
  const bool aimed = foot && !JetReachesChild(*foot);
  const float scale = _nozzle->particle->WorldScale().x;
  for (const auto& emitter : _nozzle->particle->GetAllInChildren<ParticleEmitter>(Search::All)) {
    const float speed = scale * (emitter->speed.x + emitter->speed.y) / 2;
    if (aimed) {
      // Each drop lives as long as it takes to reach the foot, and is aimed as far above it as it falls on the way;
      // it fades only in the last of its flight, so that the jet is seen to land there.
      // The higher aim is further away, and so longer in flight: a few rounds settle both.
      float flight = Distance(start, *foot) / speed;
      Vec2 at = *foot;
      for (int round = 0; round < kAimRounds; ++round) {
        at = *foot + Vec2{0, scale * emitter->gravity * flight * flight / 2};
        flight = Distance(start, at) / speed;
      }
      const float angle = (at - start).Angle();
      emitter->life = {flight * kDropLifeAtFoot.x, flight * kDropLifeAtFoot.y};
      emitter->direction = Clamp(angle < 0 ? angle + 360 : angle, kJetHighest, kJetLowest);
    } else {
      emitter->life = kSpurtLife;
      emitter->direction = kSpurtDirection;
    }
    const Vec2 spurtEnd = start + Vec2{1, 0}.Rotated(kSpurtDirection) * speed * kSpurtLife.y;
    emitter->SetEmission(aimed || !JetReachesChild(spurtEnd));
  }
}

// Along the jet, from the nozzle towards where it is aimed.
bool Fire_Stage_1::JetReachesChild(Vec2 aim) const {
  const Ref<Collider> face = _character->Get<Collider>();
  const Vec2 start = _nozzle->particle->Position().XY();
  const Vec2 way = (aim - start).Normalized();
  for (float along = 0; along <= Distance(start, aim); along += kJetStep) {
    if (face->Contains(start + way * along)) return true;
  }
  return false;
}

// Ruwa's figure goes where the nozzle in her paw is guided, and back with it.
void Fire_Stage_1::CarryRuwa() {
  const Vec2 off = (_nozzle->Position() - _nozzleBone.WorldPosition()).XY();
  const Vec2 scale = _extinguisher->WorldScale();
  _carryBone.SetLocalPosition(_carryBone.LocalPosition() + Vec2{off.x / scale.x, off.y / scale.y});
}

void Fire_Stage_1::OnFrame() {
  if (_extinguisher->IsActive()) CarryRuwa();
}

void Fire_Stage_1::OnFireDie(Ref<Fire_Stage_1_Fire> /*fire*/) {
  if (++_clearCnt < std::ssize(_fires)) return;
  Disarm(_nozzle);
  _extinguisher->Loop("off");
  Play("fire_3_extinguisher_off");
  for (const std::string_view key : {"fire_3_extinguisher_on", "fire_3_extinguisher_work", "fire_1_fire"}) Stop(key);
  After(0.2f, [this] {
    _nozzle->ComeBack(Then([this] {
      _nozzle->Release(false);
      After(0.3f, &Self::PutExtinguisherAway);
    }));
  });
}

void Fire_Stage_1::PutExtinguisherAway() {
  _extinguisher->Loop("leave");
  UISetter::ObjectOut(_extinguisher, _extinguisher->Get<InOutObject>()->startPos.y, kVertical, 0.6f,
                      "fire_3_extinguisher_out")
      .OnComplete(Later(0.5f, &Self::StartStep, Step::WetTowel));
}

}  // namespace Game::Wardling::Scripts::_09_Fire
