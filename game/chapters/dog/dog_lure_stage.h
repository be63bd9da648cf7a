#pragma once

#include <string_view>

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class GamePopup;
}

namespace Game::Wardling::Scripts::_05_Dog {

// What both ways of luring the dog share: Ruwa with the child, the dog that follows the food past them into its house,
// and at the end the muzzle, which the hand brings in the popup of the house and the child puts on the dog's head.
class DogLureStage : public GameStage {
 protected:
  static constexpr float kDogWalk = 0.8f;  // seconds from one place to the next

  // For Init: Ruwa with the child at the friend's bone, and the dog.
  void FindFigures();
  // Once the dog walks off after the treats, Ruwa, still between it and the child, tells the child to stay behind her.
  // True when she speaks up now.
  bool RuwaTurns();
  // The dog walks into its house, and lies there.
  void SendDogHome(Action then);

  // For Init.
  void FindMuzzle();
  // The popup opens and the hand brings the muzzle, with that sound, and the hint then speaks those words. An empty
  // key is silent.
  void BringMuzzle(std::string_view handInKey, std::string_view guideKey);
  // Dragged: it goes on when it fits the head, by calling PutOnMuzzle.
  virtual void MoveMuzzle() = 0;
  // The dog rests, and the popup closes a second later.
  void PutOnMuzzle(Action popupClosed);

  Ref<Skeleton> _character;
  Ref<Skeleton> _ruwa;
  Ref<Skeleton> _dog;
  Ref<GamePopup> _popup;
  Ref<BoxCollider> _dogHead;
  Ref<InOutObject> _hand;
  Ref<TouchDragObject> _muzzle;

 private:
  bool _isTurn = false;
};

}  // namespace Game::Wardling::Scripts::_05_Dog
