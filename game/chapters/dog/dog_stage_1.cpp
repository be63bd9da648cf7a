/*
 * Runs the luring in two steps, the food and then the muzzle, with speech, sounds and effects. A
 * press on the bowl makes a copy of the treat, which is dragged to an outline or falls away, and
 * the count of laid copies decides when the bowl leaves. The dog then walks from outline to
 * outline, eats, and goes home through the base class, after which the muzzle step starts. Control
 * passes along completion callbacks, so a link dropped from that chain would leave the stage
 * waiting.
 */
#include "game/chapters/dog/dog_stage_1.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_05_Dog {
namespace {

// Lower than kHeldOrder, so a piece already laid is drawn beneath one still in the finger.
constexpr int kLaidOrder = 6;
constexpr int kHeldOrder = 12;
constexpr float kFallToY = -6;
constexpr float kFallSpeed = 6;

}  // namespace

void Dog_Stage_1::Init() {
  FindFigures();
  _dog->onEvent.Add(Then(&Self::DogHandleEvent));
  _bowl = Find<InOutObject>("Bowl");
  _food = _bowl->Find<TouchDragObject>(Format("Food_{0}", 0));
  _foodDotLines = Find("FoodDotLine")->GetAllInChildren<SpriteRenderer>(Search::All);
  FindMuzzle();
  Play("dog_2_{0}_afraid");
  After(1, &Self::StartStep, Step::Food);
}

void Dog_Stage_1::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Food: return Speak(_ruwa, "narr_safe_68", "05_dog/talk", "05_dog/idle", Then(&Self::OfferBowl));
    case Step::Muzzle: return OfferMuzzle();
  }
}

void Dog_Stage_1::DogHandleEvent(const AnimationEvent& event) {
  if (event.name == "bark") Play("dog_2_bark");
  if (event.name == "footstep" || event.name == "step") Play("dog_2_footstep");
}

// --- The food ---

void Dog_Stage_1::OfferBowl() { _bowl->SlideIn("dog_2_feed_in", kHorizontal).OnComplete(Then(&Self::BlinkOutlines)); }

void Dog_Stage_1::BlinkOutlines() {
  Play("dog_2_feed_blink");
  UISetter::BlinkOutlines(_foodDotLines);
  const auto bowl = _bowl->Get<UserInput>();
  bowl->onPress.Add(Then(&Self::OnBowlPress));
  bowl->SetEnabled(true);
  Hint(_bowl, "dog_2_feed_guide");
}

// Each press hands the finger a new piece, which it drags at once.
void Dog_Stage_1::OnBowlPress() {
  if (!InStep(Step::Food) || _clearCnt >= kPieces) return;
  Play("dog_2_feed_select");
  UISetter::Ggulung(_bowl);
  // The treat in the bowl serves only as the pattern for copies, so a dropped piece costs nothing
  // and the bowl keeps giving until three are laid.
  const auto piece = Instantiate(_food);
  piece->SetPosition(_bowl->Position());
  piece->SetRotation(0);
  InputManager& input = InputManager::Instance();
  input.SetTargetOffset({});
  piece->Move(input.GetInputWorldPosition());
  piece->SetActive(true);
  piece->InitObject(Then(&Self::OnPress), Then(&Self::OnRelease), Then(&Self::OnDrag),
                    TouchDragObject::EObjectType::NormalObject, 1.2f, kHeldOrder);
  piece->SetEnabled(true);
  Util::SetupUserInputCollider2d(piece);
  // The press began on the bowl, so the input has to be pointed at the copy; this lets the same
  // touch carry on as its drag.
  input.SetTarget(piece);
  piece->RefreshColliderData();
  _touchGuide->Pause();
}

void Dog_Stage_1::OnPress(const Ref<TouchDragObject>&) { _touchGuide->Pause(); }

void Dog_Stage_1::OnRelease(const Ref<TouchDragObject>& dragged) {
  if (InStep(Step::Food)) DropFood(dragged);
}

void Dog_Stage_1::OnDrag(const Ref<TouchDragObject>& dragged) {
  if (InStep(Step::Food)) MoveFood(dragged);
}

// Let go anywhere but on an outline, a piece tumbles out of sight.
void Dog_Stage_1::DropFood(const Ref<TouchDragObject>& piece) {
  Play("dog_2_feed_drop");
  _touchGuide->Play(kNextHint);
  piece->SetEnabled(false);
  Tween::Spin(piece, -360, 1).Relative().Linear().Loops(Tween::kEndless, Loop::Incremental);
  // The spin above has no end of its own and goes on until the piece is destroyed here. The fall
  // is timed by speed, not by duration: from local y 0 down to -6 at 6 units a second takes 1
  // second, from y 3 it takes 1.5.
  Tween::LocalMoveY(piece, kFallToY, kFallSpeed).SpeedBased().Linear().OnComplete(Then([piece] { piece->Destroy(); }));
}

void Dog_Stage_1::MoveFood(const Ref<TouchDragObject>& piece) {
  for (int i = 0; i < static_cast<int>(_foodDotLines.size()); ++i) {
    const auto outline = _foodDotLines[i]->Get<Collider>();
    // A disabled collider marks an outline that already has its piece. The outline's centre must
    // lie within the piece's touch area, so brushing the edge is not enough.
    if (!outline->IsEnabled() || !Util::IsContains(piece->TouchCollider(), outline->Center())) continue;
    piece->SetEnabled(false);
    piece->TouchCollider()->SetEnabled(false);
    outline->SetEnabled(false);
    // Counted on contact rather than on landing, so the bowl gives nothing more once the third
    // piece is on its way. The number travels with the piece to FoodLaid.
    return LayFood(piece, i, ++_clearCnt);
  }
}

void Dog_Stage_1::LayFood(const Ref<TouchDragObject>& piece, int outline, int number) {
  const auto line = _foodDotLines[outline];
  piece->sprite->SetOrder(kLaidOrder);
  piece->SetParent(this);
  Tween::Rotate(piece, line->Rotation(), 0.3f).Linear();
  Tween::Jump(piece, line->Position(), 2, 0.3f).Linear().OnComplete(Then([this, piece, line, number] {
    Play("dog_2_feed_stick");
    Spawn(kStick, piece->Position());
    Tween::KillOwnedBy(line);
    // Made transparent instead of inactive, because the piece becomes its child next and would
    // disappear with it.
    line->SetColor({0, 0, 0, 0});
    piece->SetParent(line);
    piece->SetScale(1);
    UISetter::Ggulung(piece).OnComplete(Then(&Self::FoodLaid, piece, number));
  }));
}

void Dog_Stage_1::FoodLaid(const Ref<TouchDragObject>&, int number) {
  // Pieces 1 and 2 only bring the hint back; piece 3 ends the dragging and sends the bowl out.
  if (number != kPieces) return _touchGuide->Play(kNextHint);
  _touchGuide->RemoveAllObject();
  _bowl->SlideOut("dog_2_feed_out", kHorizontal).OnComplete(Later(0.5f, &Self::LeadDogAway));
}

void Dog_Stage_1::LeadDogAway() {
  Play("dog_2_smell");
  // Each walk starts from the callback of the one before, which runs when the dog has finished
  // eating there.
  moveDog(0, Then([this] { moveDog(1, Then([this] { moveDog(2, {}); })); }));
}

void Dog_Stage_1::moveDog(int pos, Action callback) {
  _dog->Loop("05_dog/walk");
  const Vec3 stop = Find(Format("DogPos/{0}", pos))->Position();
  Tween::Move(_dog, stop, kDogWalk).Linear().OnUpdate(Then(&Self::TurnRuwa)).OnComplete(Then([this, pos, callback] {
    Spawn(kEat, _dog->Position() + Vec3{0.85f, 0.4f});
    _foodDotLines[pos]->Child(0)->SetActive(false);
    Play("dog_2_eat");
    _dog->Play("05_dog/eat_once").OnComplete(Then([this, pos, callback] {
      callback();
      // The way home hangs on the index, not on the callback: stops 0 and 1 fail this test, stop 2
      // passes it.
      if (pos == kPieces - 1) SendDogHome(Later(0.5f, &Self::StartStep, Step::Muzzle));
    }));
  }));
}

void Dog_Stage_1::TurnRuwa() {
  // Runs on every update of the walk, but RuwaTurns is true only once, so the lines are not
  // repeated.
  if (!RuwaTurns()) return;
  PlayAll({"dog_2_ruwa_block", "dog_2_{0}_afraid"});
}

// --- The muzzle ---

void Dog_Stage_1::OfferMuzzle() {
  Play("narr_safe_69");
  After(0.2f, Playing("dog_4_growl"));
  BringMuzzle("dog_4_hand_in", "dog_4_muzzle_guide");
}

// It takes only when the head lies inside the muzzle's own strap, not under the whole of what the finger holds.
void Dog_Stage_1::MoveMuzzle() {
  const Vec3 head = _dogHead->Center();
  if (!Util::IsContains(_muzzle->Find<BoxCollider>("Collider"), head)) return;
  Play("dog_4_muzzle_stick");
  Spawn(kStick, head);
  Play("dog_4_muzzle");
  PutOnMuzzle(Then(&Self::Sleep));
}

void Dog_Stage_1::Sleep() {
  Play("dog_4_sleep");
  After(0.5f, [this] {
    Play("dog_4_muzzle_particle");
    // The dog figure has been inactive since SendDogHome, but it still stands where its last walk
    // ended, so its position places the effect at the house.
    Spawn(kSleep, _dog->Position() + Vec3{0.8f, 1});
    _character->Loop("05_dog/idle_02");
    Play("dog_4_{0}_stop", Then(&Self::Calm));
  });
}

void Dog_Stage_1::Calm() {
  _ruwa->Loop("05_dog/joy");
  Play("dog_4_ruwa_praise");
  ClearAfter(2);
}

}  // namespace Game::Wardling::Scripts::_05_Dog
