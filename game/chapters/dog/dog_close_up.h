#pragma once

#include "game/common/game.h"

namespace Game::Wardling::Scripts::_05_Dog {

// The close-up on the bite, the same at the washing and at the dressing: the child seen from the top of the head to
// the knees, the bitten forearm held out at mid-height toward Ruwa, and the room behind as near, in the same corner of
// the bathroom.
inline constexpr Vec3 kCloseUpChildAt{-1.6f, -2.52f};
inline constexpr Vec2 kCloseUpChildScale{1, 1};
inline constexpr Vec3 kCloseUpRoomAt{0, 4.2f};
inline constexpr float kCloseUpRoomScale = 2.5f;
// Where Ruwa's hand holds the tray while it is up: by its left rim, from its middle.
inline constexpr Vec3 kTrayGrip{-1.05f, -0.25f};

}  // namespace Game::Wardling::Scripts::_05_Dog
