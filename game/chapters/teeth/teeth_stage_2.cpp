/*
 * Sets up the search for the lost tooth, lays the blocks in shuffled places and sends each touch
 * to the code of the current step. Init looks up the scene's objects, wires the magnifier and
 * enters Search a second later; from then on StartStep calls the method that opens each step. The
 * sticker, the cup and the props from the hand share OnPress, OnRelease and OnDrag, which tell
 * them apart by the step alone, while the magnifier has handlers of its own. OnLateFrame does the
 * following that has to happen each frame.
 */
#include "game/chapters/teeth/teeth_stage_2.h"

#include <charconv>
#include <cmath>
#include <string>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_03_Teeth {
namespace {

constexpr int kBlockLooks = 4;
// The right block, which is listed last, keeps to the places numbered up to this.
constexpr int kLastPlaceOfTheTooth = 4;
// Where the arm that holds the magnifier comes from: out of sight at every shape of screen.
constexpr Vec3 kHelperShoulder{9, -8};
constexpr float kDegreesPerRadian = 57.29578f;

// from_chars leaves the number alone when the name does not start with digits, so "3" gives 3 and
// "Block3" gives -1.
int NumberOf(const std::string& name) {
  int number = -1;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}

}  // namespace

void Teeth_Stage_2::Init() {
  _hand = Find<InOutObject>("Hand");
  _magnifier = Find("Hand/Magnifier/Pivot");
  _magnifierCollider = _magnifier->Get<BoxCollider>();
  _magnifierInput = Find<UserInput>("Hand/Magnifier/Input");
  _bugs = Find("Objects")->GetAllInChildren<Teeth_Stage_2_Bug>(Search::All);
  _picker = Find("Picker");
  _teethHand = Find<InOutObject>("TeethHand");
  _handDirtyTooth = Find<Skeleton>("TeethHand/DirtyTooth");
  _desk = Find<InOutObject>("Desk");
  _stickerBar = Find<StickerBar>("StickerBar");
  _cupRoot = Find<TouchDragObject>("Cup");
  _teethRoot = Find("TeethRoot");
  _bottle = Find<Skeleton>("Bottle");
  _milk = Find<TouchDragObject>("Hand/Milk");
  _cleanTooth = Find<TouchDragObject>("Hand/Tooth");
  _hero = Find<Skeleton>("BigHero");

  _magnifierInput->onPress.Add(Then(&Self::OnMagnifierPress));
  _magnifierInput->onDrag.Add(Then(&Self::OnMagnifierDrag));
  _magnifierInput->onRelease.Add(Then(&Self::OnMagnifierRelease));
  _magnifierInput->SetEnabled(false);
  PlaceBlocks();

  Play("narr_safe_52");
  After(1, &Self::StartStep, Step::Search);
}

// Each block takes a place and its number, and a look of its own.
void Teeth_Stage_2::PlaceBlocks() {
  // The places are shuffled and not the blocks, because the last block in _bugs has to remain the
  // right one.
  Util::ShuffleArray(_bugPostions);
  for (size_t i = 0; i < _bugs.size() && i < _bugPostions.size(); ++i) {
    const auto& block = _bugs[i];
    block->Get<SpriteRenderer>()->SetSprite(_atlas.GetSprite(Format("teeth_block_{0}", Random::Range(0, kBlockLooks))));
    block->SetPosition(_bugPostions[i]->Position());
    // The swap below looks blocks up by this number, as in "Objects/3".
    block->SetName(_bugPostions[i]->Name());
  }
  // If the right block drew place 7, say, it changes positions with the block numbered 0 to 4 that
  // the draw names. Only the positions are exchanged; both blocks keep their names.
  if (_bugs.empty() || NumberOf(_bugs.back()->Name()) <= kLastPlaceOfTheTooth) return;
  const Ref<Object> other = TryFind(Format("Objects/{0}", Random::Range(0, kLastPlaceOfTheTooth + 1)));
  if (!other) return;
  const Vec3 place = other->Position();
  other->SetPosition(_bugs.back()->Position());
  _bugs.back()->SetPosition(place);
}

void Teeth_Stage_2::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Search: return OfferMagnifier();
    case Step::Pick: return LowerPicker();
    case Step::Rinse: return ArmCup();
    case Step::Milk: return OfferMilk();
    case Step::Tooth: return OfferCleanTooth();
  }
}

// The magnifier trails the finger a little, which makes it feel heavy. Its handle turns to point at Mabu's shoulder,
// beyond the lower right corner, so that the arm holding it always reaches in from there.
void Teeth_Stage_2::OnLateFrame() {
  // Has to come before the return below, as the tooth must follow the cup while no magnifier is
  // held.
  if (InStep(Step::Rinse)) KeepToothInCup();
  if (!_isMagnifierGrabStart) return;
  const Vec3 from = _magnifier->Position();
  // At 60 frames a second this covers about 0.083 of the gap each frame. A frame of 0.2 seconds or
  // more gives 1, so a slow frame lands on the finger and never overshoots it.
  const float share = std::clamp(Time::Delta() * 5, 0.f, 1.f);
  _magnifier->SetPosition(from + (_magnifierInput->Position() - from) * share);
  const Vec3 arm = kHelperShoulder - _magnifier->Position();
  // Zero means straight down, hence the swapped arguments and the minus. From the origin the arm
  // is (9, -8), which gives about 48 degrees.
  const float aim = std::atan2(arm.x, -arm.y) * kDegreesPerRadian;
  _magnifier->SetRotation(_magnifier->Rotation() + (aim - _magnifier->Rotation()) * share);
}

void Teeth_Stage_2::OnPress(const Ref<TouchDragObject>& /*input*/) {
  switch (CurrentStep<Step>()) {
    case Step::Rinse:
      Play("tooth_6_cup_select");
      // The tooth has a root apart from the cup's, so it is given the cup's touch scale to grow
      // along with it.
      _teethRoot->SetScale(_cupRoot->touchScale);
      _handGuide->Pause();
      return;
    case Step::Milk:
    case Step::Tooth: Play("tooth_7_milk_selcet"); return TakeFromHand(_hand);
    default: return;
  }
}

void Teeth_Stage_2::OnRelease(const Ref<TouchDragObject>& input) {
  switch (CurrentStep<Step>()) {
    case Step::Pick: Play("tooth_6_object_put"); return _stickerBar->ComebackSticker(input);
    case Step::Rinse: return CupLetGo();
    case Step::Milk:
    case Step::Tooth: Play("tooth_6_object_put"); return GiveBackToHand(input, _hand);
    default: return;
  }
}

void Teeth_Stage_2::OnDrag(const Ref<TouchDragObject>& input) {
  switch (CurrentStep<Step>()) {
    case Step::Pick:
      if (Util::IsIntersects(input->TouchCollider(), _handDirtyTooth->Get<Collider>())) DropSticker();
      return;
    case Step::Rinse: return ShakeCup();
    case Step::Milk:
      if (Util::IsIntersects(input->TouchCollider(), _bottle->Get<Collider>())) PourMilk();
      return;
    case Step::Tooth:
      if (Util::IsIntersects(input->TouchCollider(), _bottle->Get<Collider>())) PutToothInMilk();
      return;
    default: return;
  }
}

// The strings are the keys these fields go by, odd spelling included, so renaming a member must
// leave its string alone.
void Teeth_Stage_2::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("bugPostions", _bugPostions);
  fields("grassWindMaterial", grassWindMaterial);
  fields("dirtys", _dirtys);
  fields("cupBack", _cupBack);
  fields("cupMiddle", _cupMiddle);
  fields("cupFront", _cupFront);
  fields("cupToothBoneTransform", _cupToothBoneTransform);
  fields("cupWaveParticle", _cupWaveParticle);
  fields("bottleBoneTransform", _bottleBoneTransform);
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
