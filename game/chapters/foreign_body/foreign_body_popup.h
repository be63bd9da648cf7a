#pragma once

#include "game/common/game_popup.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

// The chapter's close-ups: the child's back, and the nose.
class ForeignBody_Popup : public GamePopup {};

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
