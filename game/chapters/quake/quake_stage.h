#pragma once

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::_10_Quake {

// What the chapter's three games share: the child, whose steps are heard, and what it holds over its head.
class QuakeStage : public GameStage {
 protected:
  static constexpr float kWalkSpeed = 4;  // units a second
  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kHopSeconds = 0.3f;

  void BringOnChild(std::string_view path);
  // The one that was picked in the living room.
  void WearShield(Ref<Skeleton> on = {});  // the child, unless another is named
  // Shows a slot's one attachment, which is named like it.
  void Wear(std::string_view slot);
  void FaceRight(bool right = true) { _character->SetTurn(right ? 0 : 180); }
  // Hides the first frames, in which the camera jumps.
  void FlashWhite();
  // Grows to its full size, and breathes from then on.
  Tween PopUp(const Ref<Object>& object, float delay = 0);

  Ref<Skeleton> _character;
};

}  // namespace Game::Wardling::Scripts::_10_Quake
