// The second stage's second step: two rubber gloves pulled down over Ruwa's hands by their cuffs.
#include <algorithm>

#include "game/chapters/shock/shock_stage_2.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_08_Shock {
namespace {

constexpr int kGloves = 2;
constexpr Vec3 kRightHand{0.9f, 1};
constexpr Vec3 kLeftHand{-0.9f, 1};

}  // namespace

void Shock_Stage_2::OfferGloves() {
  // GloveOn counts up from here to kGloves, so the count must start at zero.
  _clearCnt = 0;
  _glovePopup->Show(Then(&Self::DropGloves));
}

void Shock_Stage_2::DropGloves() {
  Play("shock_8_glove_in");
  UISetter::ObjectFall(_gollveRoot, _gollveRoot->destPos.y, 0.6f).OnComplete(Then([this] {
    UISetter::Ggulung(_gollveRoot->Find("Right"));
    // Only one of the two wobbles carries the callback: arming twice would list each ring twice in
    // drgaGrave.
    UISetter::Ggulung(_gollveRoot->Find("Left")).OnComplete(Then(&Self::ArmGloves));
  }));
}

void Shock_Stage_2::ArmGloves() {
  for (const auto& ring : {_rightGollve, _leftGollve}) {
    ring->InitObject(Then(&Self::OnPress), Then(&Self::OnRelease), Then(&Self::OnDrag),
                     TouchDragObject::EObjectType::NormalObject, 1.1f, 0);
    ring->SetEnabled(true);
    drgaGrave.push_back(ring);
  }
  // The right glove's mark sets the end height for both rings.
  _destGloveRingY = _gollveRoot->Find("Right/RingDest")->Position().y;
  PointAtRing(0.2f);
}

// Moves the hand guide sideways over one of the rings still in drgaGrave, keeping its height; the
// list must not be empty.
void Shock_Stage_2::PointAtRing(float delay) {
  const Vec3 hint = _handGuideDrag->Position();
  _handGuideDrag->SetPosition({Util::OneOf(drgaGrave)->Position().x, hint.y, hint.z});
  _handGuideDrag->Play(delay);
}

// Notes where finger and ring start, so that PullRing moves the ring by the finger's travel and it
// doesn't jump to the fingertip.
void Shock_Stage_2::PressRing(const Ref<TouchDragObject>& ring) {
  _startGlovePressY = InputManager::Instance().GetInputWorldPosition().y;
  _gloveRing = ring;
  _startGloveRingY = ring->Position().y;
  _handGuideDrag->Pause();
}

// Like a ratchet: the ring follows the finger down, never up, and only from the lowest point that it has reached.
void Shock_Stage_2::PullRing(const Ref<TouchDragObject>& ring) {
  const float fingerY = InputManager::Instance().GetInputWorldPosition().y;
  const float down = _startGlovePressY - fingerY;
  if (down <= 0) return;
  PlayUnlessPlaying("shock_8_glove_put");
  ring->SetPosition({ring->Position().x, _startGloveRingY - down, 0});
  // Both starting points move on with each pull. Pressed at 3 with the ring at 1, a finger at 2.6
  // brings the ring to 0.6; back up at 2.8 nothing moves until it passes below 2.6 again.
  _startGlovePressY = fingerY;
  _startGloveRingY = ring->Position().y;
  if (_startGloveRingY <= _destGloveRingY) GloveOn(ring);
}

void Shock_Stage_2::GloveOn(const Ref<TouchDragObject>& ring) {
  Stop("shock_8_glove_put");
  Play("shock_8_glove_particle");
  ring->Release(false);
  // A fast pull can overshoot, so the ring is set back to the exact end height.
  ring->SetPosition({ring->Position().x, _destGloveRingY, 0});
  Spawn(kPress, ring->Position());
  UISetter::Ggulung(ring->Parent());
  // Taken off the list before the next hint, which would otherwise point at a finished glove.
  std::erase(drgaGrave, ring);
  if (++_clearCnt < kGloves) return PointAtRing(0.5f);
  _handGuideDrag->Pause();
  After(0.5f, &Self::WearGloves);
}

void Shock_Stage_2::WearGloves() {
  // The gloves go onto her arms before the popup hides, and the sparkles wait until it has closed.
  UISetter::SetAttachment(_ruwa, "ruwa_arm_l_2", "glove_l");
  UISetter::SetAttachment(_ruwa, "ruwa_arm_r_2", "glove_r");
  _glovePopup->Hide(Then([this] {
    Play("shock_8_particle");
    Spawn(kGloveSparkle, _ruwa->Position() + kRightHand);
    Spawn(kGloveSparkle, _ruwa->Position() + kLeftHand);
    After(1, &Self::StartStep, Step::Stick);
  }));
}

}  // namespace Game::Wardling::Scripts::_08_Shock
