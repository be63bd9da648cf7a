#pragma once

#include <string_view>

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class GamePopup;
}

namespace Game::Wardling::Scripts::_05_Dog {

// What both ways of luring the dog end with: in the popup of its house the hand brings a muzzle, which the child puts
// on the dog's head.
class DogMuzzleStage : public GameStage {
 protected:
  // For Init.
  void FindMuzzle();
  // The popup opens and the hand brings the muzzle, with that sound, and the hint then speaks those words. An empty
  // key is silent.
  void BringMuzzle(std::string_view handInKey, std::string_view guideKey);
  // Dragged: it goes on when it fits the head, by calling PutOnMuzzle.
  virtual void MoveMuzzle() = 0;
  // The dog rests, and the popup closes a second later.
  void PutOnMuzzle(Action popupClosed);

  Ref<GamePopup> _popup;
  Ref<BoxCollider> _dogHead;
  Ref<InOutObject> _hand;
  Ref<TouchDragObject> _muzzle;
};

}  // namespace Game::Wardling::Scripts::_05_Dog
