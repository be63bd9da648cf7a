/*
 * Adds the lobby scene, its stage, entrances, hero row and reward popup to the given component
 * registry in a single call.
 */
#include "game/lobby/components.h"

#include "game/lobby/lobby_content.h"
#include "game/lobby/lobby_hero_position.h"
#include "game/lobby/lobby_hero_reward_popup.h"
#include "game/lobby/lobby_scene.h"
#include "game/lobby/lobby_stage.h"

namespace Game::Wardling::Scripts::_00_Lobby {

void AddLobbyComponents(ComponentTypes& types) {
  types.Add<LobbyScene, Lobby_Stage, Lobby_Content, Lobby_HeroPosition, Lobby_HeroRewardPopup>();
}

}  // namespace Game::Wardling::Scripts::_00_Lobby
