#pragma once

#include "game/common/game_scene.h"

namespace Game::Wardling::Scripts::_00_Lobby {

using namespace Common;

// The map between the chapters. Its one stage is the lobby itself.
class LobbyScene : public GameScene {
 public:
  void OnBackButton() override;
  void MoveScene(std::string_view sceneName, ScreenEffectType type = ScreenEffectType::None) override {
    GameScene::MoveScene(sceneName, type);
  }
};

}  // namespace Game::Wardling::Scripts::_00_Lobby
