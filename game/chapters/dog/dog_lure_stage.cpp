#include "game/chapters/dog/dog_lure_stage.h"

#include <string>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_05_Dog {
namespace {

constexpr float kRuwaTurnsAtX = -0.7f;  // the dog walks off after the treats
constexpr float kBlockSeconds = 1.5f;   // how long Ruwa speaks up

}  // namespace

void DogLureStage::FindFigures() {
  _ruwa = Find<Skeleton>("Ruwa");
  _character = ShowChild();
  Util::AttachToBone(_ruwa, "friend", _character->Parent(), true, true, true);
  _dog = Find<Skeleton>("Dog");
}

// Ruwa keeps facing the dog, between it and the child behind her, and tells the child to stay there.
bool DogLureStage::RuwaTurns() {
  if (_isTurn || _dog->Position().x < kRuwaTurnsAtX) return false;
  _ruwa->Loop("05_dog/talk");
  After(kBlockSeconds, [this] { _ruwa->Loop("05_dog/idle"); });
  _isTurn = true;
  return true;
}

void DogLureStage::SendDogHome(Action then) {
  _dog->Loop("05_dog/walk");
  Tween::Move(_dog, Find("DogPos/3")->Position(), kDogWalk)
      .Linear()
      .OnComplete(Then([this, then = std::move(then)]() mutable {
        _dog->SetActive(false);
        Find("DogHouse/DogBody")->SetActive(true);
        then();
      }));
}

void DogLureStage::FindMuzzle() {
  _popup = Find<GamePopup>("Popup");
  _dogHead = _popup->popupBack->Find<BoxCollider>("Head");
  _hand = _popup->popupBack->Find<InOutObject>("Hand");
  _muzzle = _hand->Find<TouchDragObject>("Muzzle");
}

void DogLureStage::BringMuzzle(std::string_view handInKey, std::string_view guideKey) {
  _popup->Show(Then([this, handIn = std::string(handInKey), guide = std::string(guideKey)] {
    _hand->SlideIn(handIn).OnComplete(Then([this, guide] {
      // Up in the glove it is cut to the popup's paper like the glove; from here the finger may carry it anywhere.
      _muzzle->SetParent(this);
      _muzzle->Get<SpriteRenderer>()->SetMaskInteraction(MaskInteraction::None);
      Arm(_muzzle, {.press = Then([this](const Ref<TouchDragObject>&) { TakeFromHand(_hand); }),
                    .release = Then([this](const Ref<TouchDragObject>&) { GiveBackToHand(_muzzle, _hand); }),
                    .drag = Then([this](const Ref<TouchDragObject>&) { MoveMuzzle(); })});
      if (guide.empty()) _touchGuide->soundKey.clear();
      Hint(_muzzle, guide);
    }));
  }));
}

void DogLureStage::PutOnMuzzle(Action popupClosed) {
  _touchGuide->RemoveObject(_muzzle);
  _muzzle->SetEnabled(false);
  _muzzle->SetActive(false);
  _dogHead->Get<Skeleton>()->Loop("house_02");
  Find<Skeleton>("DogHouse/DogBody/Head")->Loop("05_dog/rest_02");
  After(1, [this, popupClosed = std::move(popupClosed)]() mutable { _popup->Hide(std::move(popupClosed)); });
}

}  // namespace Game::Wardling::Scripts::_05_Dog
