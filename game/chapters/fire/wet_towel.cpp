// The room's middle steps: water from the bottle onto the towel, and the wet towel over the child's mouth and nose.
#include <algorithm>

#include "game/chapters/fire/fire_stage_1.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_09_Fire {
namespace {

constexpr float kBottleGoneX = 9.5f;
constexpr float kWaterAfter = 0.5f;  // of the pour
constexpr float kWaterSeconds = 0.8f;
// Low and short, from her paws straight onto the mouth and nose.
constexpr float kTowelJumpPower = 0.2f;
// World units from the towel on the face: the sparkle starts on the towel, a little towards the room, away from the
// exit sign over the door.
constexpr Vec3 kStarsOnTowel{-0.2f, 0.1f, 0};
constexpr float kRuwaBesideChild = 1.3f;  // from the child's left to the middle of Ruwa, whose paws reach to her right
constexpr float kRuwaAsideSeconds = 0.4f;
constexpr float kRuwaFliesInFrom = 8;  // units to the left of where she brings the towel

}  // namespace

void Fire_Stage_1::ShowTowelPopup() {
  _clearCnt = 0;
  _collider = _towelPopup->popupBack->Find<Collider>("Towel");
  _ruwa->SetActive(false);  // the close-up shows her paw
  _towelPopup->Show(Then([this] {
    UISetter::ObjectIn(_hand, _hand->destPos.y, kVertical, 0.6f, "fire_5_hand_in").OnComplete(Then(&Self::OpenBottle));
  }));
}

void Fire_Stage_1::OpenBottle() {
  Play("fire_5_bottle_open");
  PlayThenLoop(_bottle, "open", "idle_02");
  const auto bottle = _bottle->Get<TouchDragObject>();
  bottle->SetParent(this);
  Arm(bottle, {.press = Then(&Self::TakeTool), .release = Then(&Self::DropTool), .drag = Then(&Self::MoveBottle)});
  Hint(bottle);
}

// Ruwa's paw goes with what the finger takes from her, and lets go of it when it is back on her paws.
void Fire_Stage_1::TakeTool() {
  TakeFromHand(_hand);
  (_towel->IsActive() ? _towel : _bottle)->Loop("held");
}

void Fire_Stage_1::DropTool(Ref<TouchDragObject> tool) {
  GiveBackToHand(tool, _hand);
  if (_towel->IsActive()) {
    _towel->Loop("idle");
  } else {
    _bottle->Loop("idle_02");
  }
}

void Fire_Stage_1::MoveBottle(Ref<TouchDragObject> bottle) {
  if (!Util::IsIntersects(bottle->TouchCollider(), _collider)) return;
  _towel->SetActive(true);
  _collider->SetEnabled(false);
  Disarm(bottle);
  UISetter::ObjectDirectMove(bottle, _towelPopup->popupBack->Find("BottlePos")->Position(), 0.3f)
      .OnComplete(Later(0.1f, &Self::Pour));
}

void Fire_Stage_1::Pour() {
  Play("fire_5_bottle_pour");
  PlayThenLoop(_bottle, "wet", "poured");  // still in her paw as she takes it away
  const auto towel = _towelPopup->popupBack->Find<Skeleton>("Towel");
  towel->Play("wet").OnComplete(Then([this, towel] {
    Play("fire_5_bottle_particle");
    Spawn(kSplash, towel->Position());
    After(0.2f, &Self::ThrowBottleAway);
  }));
  const Ref<Object> water = towel->Child(0);
  After(kWaterAfter, [water] { water->SetActive(true); });
  After(kWaterAfter + kWaterSeconds, [water] { water->SetActive(false); });
}

void Fire_Stage_1::ThrowBottleAway() {
  UISetter::ObjectOut(_bottle, kBottleGoneX, kHorizontal, 0.6f, "fire_5_bottle_out").OnComplete(Later(0.6f, [this] {
    _towelPopup->Hide(Then(&Self::StartStep, Step::TowelOn));
  }));
}

void Fire_Stage_1::OfferTowel() {
  Play("narr_safe_109");
  _collider = _character->Get<Collider>();
  _ruwa->SetActive(true);
  _ruwaCarries = true;
  // She brings it from the room's side, level with where she will wait, so that no edge of the screen cuts her on the
  // way: to the child's left, as far from his face as her hand's own place on his right, so that she never covers the
  // exit sign and the alarm over the door.
  const float face = _character->Find("TowelPos")->Position().x - _hand->Parent()->Position().x;
  const float offered = 2 * face - _hand->destPos.x;
  _hand->SetLocalPosition({offered - kRuwaFliesInFrom, _hand->destPos.y, _hand->destPos.z});
  After(0.2f, [this, offered] {
    UISetter::ObjectIn(_hand, offered, kHorizontal, 0.6f, "fire_6_hand_in").OnComplete(Then(&Self::ArmTowel));
  });
}

void Fire_Stage_1::ArmTowel() {
  const auto towel = _towel->Get<TouchDragObject>();
  towel->SetParent(this);
  Arm(towel, {.press = Then(&Self::TakeTool), .release = Then(&Self::DropTool), .drag = Then(&Self::MoveTowel)});
  // Ruwa carries it above her feet, so it goes no lower than keeps her whole on the screen.
  const float feet = -(_ruwaToTowel.y + _ruwa->LocalBounds().min.y * _ruwa->WorldScale().y);
  const float reach = towel->Position().y - towel->TouchCollider()->GetBounds().min.y;
  towel->customPaddingBottom = std::max(0.f, feet - reach);
  Hint(towel);
}

void Fire_Stage_1::MoveTowel(Ref<TouchDragObject> towel) {
  if (!Util::IsIntersects(towel->TouchCollider(), _collider)) return;
  _runSoundTween.SetTimeScale(0);
  _collider->SetEnabled(false);
  Disarm(towel);
  // Her paws hold it all the way onto the face; then she lets go.
  Tween::Jump(towel, _character->Find("TowelPos")->Position(), kTowelJumpPower, 0.3f)
      .Linear()
      .OnComplete(Then(&Self::PutTowelOn));
}

// From now on the child's own animations show the towel.
void Fire_Stage_1::PutTowelOn() {
  // She floats aside to wait by the child, her paws clear of him, while her hand goes.
  _ruwaCarries = false;
  _ruwa->SetParent(this);
  const float beside =
      _character->Position().x + _character->LocalBounds().min.x * _character->WorldScale().x - kRuwaBesideChild;
  Tween::MoveX(_ruwa, std::min(beside, _ruwa->Position().x), kRuwaAsideSeconds);
  _ruwa->Loop("glad");
  _towel->SetActive(false);
  Play("fire_7_towel_stick");
  Play("fire_7_{0}_breathe");
  Spawn(kTowelStars, _towel->Position() + kStarsOnTowel);
  _character->Loop("09_fire/idle_02");
  After(1, &Self::StartStep, Step::WayOut);
}

// Ruwa's paw goes with the bottle in the close-up, and Ruwa with the towel in the room until it flies onto the face:
// whatever moves them, the finger, the hand or a tween.
void Fire_Stage_1::OnLateFrame() {
  if (_bottle->IsActive() && _bottlePaw->IsActive()) _bottlePaw->SetPosition(_bottleGrip.WorldPosition());
  if (_ruwaCarries) _ruwa->SetPosition(_towel->Position() + _ruwaToTowel);
}

}  // namespace Game::Wardling::Scripts::_09_Fire
