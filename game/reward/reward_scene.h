#pragma once

#include "game/common/game_scene.h"

namespace Game::Wardling::Scripts::_00_Reward {

using namespace Common;

// The medal room. Its back button leads to the lobby.
class RewardScene : public GameScene {
 public:
  void OnBackButton() override;
  // Always through the loading animation.
  void MoveScene(std::string_view sceneName, ScreenEffectType type = ScreenEffectType::None) override;
};

}  // namespace Game::Wardling::Scripts::_00_Reward
