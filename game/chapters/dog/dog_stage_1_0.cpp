/*
 * Lures the dog with one treat at a time: ArmPiece readies the current treat and outline, LayPiece
 * puts the treat down, FetchPiece brings the dog, and PieceEaten moves on to the next pair.
 * _clearCnt, _food and _foodDotLine must change together, since the drag handlers and the dog's
 * walk all rely on them. After the last treat the dog goes home and the muzzle step follows.
 */
#include "game/chapters/dog/dog_stage_1_0.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_05_Dog {
namespace {

constexpr int kHeldOrder = 12;

}  // namespace

void Dog_Stage_1_0::Init() {
  FindFigures();
  _bowl = Find<InOutObject>("Bowl");
  _food = _bowl->Find<TouchDragObject>("Food_0");
  _foodDotLine = Find<SpriteRenderer>("FoodDotLine/0");
  FindMuzzle();
  After(1, &Self::StartStep, Step::Food);
}

void Dog_Stage_1_0::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Food:
      _ruwa->Loop("05_dog/talk");
      After(3, &Self::OfferBowl);
      return;
    case Step::Muzzle: return BringMuzzle({}, {});
  }
}

void Dog_Stage_1_0::OfferBowl() {
  _ruwa->Loop("05_dog/idle");
  _bowl->SlideIn({}, kHorizontal).OnComplete(Then(&Self::ArmPiece, kFirstHint));
}

void Dog_Stage_1_0::ArmPiece(float hintDelay) {
  UISetter::BlinkOutline(_foodDotLine);
  Arm(_food, {.press = Then(&Self::OnPress),
              .release = Then(&Self::OnRelease),
              .drag = Then(&Self::OnDrag),
              .touchOrder = kHeldOrder});
  // Emptied before the guide plays, so that the hint comes without words.
  _touchGuide->soundKey.clear();
  _touchGuide->AddObject(_food);
  _touchGuide->Play(hintDelay);
}

// While held, a treat lies as its outline does.
void Dog_Stage_1_0::OnPress(const Ref<TouchDragObject>& dragged) {
  _touchGuide->Pause();
  // Kept so that OnRelease can turn the treat back to the way it lay before the press.
  _foodOriginRotation = dragged->Rotation();
  dragged->SetRotation(_foodDotLine->Rotation());
}

void Dog_Stage_1_0::OnRelease(const Ref<TouchDragObject>& dragged) {
  if (InStep(Step::Food)) Tween::Rotate(dragged, _foodOriginRotation, 0.3f).Linear();
  ReturnHome(dragged);
}

void Dog_Stage_1_0::OnDrag(const Ref<TouchDragObject>&) {
  if (Util::IsIntersects(_food->TouchCollider(), _foodDotLine->Get<Collider>())) LayPiece();
}

void Dog_Stage_1_0::LayPiece() {
  _touchGuide->RemoveObject(_food);
  _food->SetEnabled(false);
  // Taken out of the bowl, so that the last treat stays on its outline when FetchPiece slides the
  // bowl away.
  _food->SetParent(this);
  Tween::Jump(_food, _foodDotLine->Position(), 2, 0.3f).Linear().OnComplete(Then([this] {
    _foodDotLine->SetActive(false);
    _food->SetScale(1);
    UISetter::Ggulung(_food).OnComplete(Then(&Self::FetchPiece));
  }));
}

// The dog comes for each treat as soon as it lies there.
void Dog_Stage_1_0::FetchPiece() {
  if (_clearCnt == kLastPiece) _bowl->SlideOut({}, kHorizontal);
  _dog->Loop("05_dog/walk");
  Tween::Move(_dog, Find(Format("DogPos/{0}", _clearCnt))->Position(), kDogWalk)
      .Linear()
      .OnUpdate(Then(&Self::RuwaTurns))
      .OnComplete(Then([this] {
        _food->SetActive(false);
        _dog->Play("05_dog/eat").OnComplete(Then(&Self::PieceEaten));
      }));
}

void Dog_Stage_1_0::PieceEaten() {
  // _clearCnt is still the index of the treat just eaten: after 0 and 1 the next one is armed,
  // after 2 the dog goes home.
  if (_clearCnt > 1) return SendDogHome(Later(0.5f, &Self::StartStep, Step::Muzzle));
  _dog->Loop("05_dog/idle");
  ++_clearCnt;
  _food = _bowl->Find<TouchDragObject>(Format("Food_{0}", _clearCnt));
  _foodDotLine = Find<SpriteRenderer>(Format("FoodDotLine/{0}", _clearCnt));
  ArmPiece(kNextHint);
}

// --- The muzzle ---

void Dog_Stage_1_0::MoveMuzzle() {
  // Any overlap with the head is enough here. PutOnMuzzle then disables the muzzle, and the praise
  // waits until half a second after the popup has closed.
  if (!Util::IsIntersects(_muzzle->TouchCollider(), _dogHead)) return;
  PutOnMuzzle(Later(0.5f, [this] {
    _ruwa->Loop("05_dog/joy");
    _character->Loop("05_dog/idle_02");
    ClearAfter(2);
  }));
}

}  // namespace Game::Wardling::Scripts::_05_Dog
