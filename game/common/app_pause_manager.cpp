/*
 * Ends the play-time count when the app is paused and starts it again on return, but only in
 * scenes that have a content name.
 */
#include "game/common/app_pause_manager.h"

#include "game/common/firebase_manager.h"
#include "game/common/game_data.h"
#include "platform/scene/scenes.h"

namespace Game::Wardling::Scripts::Common {

void AppPauseManager::OnAppPause(bool paused) {
  if (GameData::FirebaseContentName(Scenes::ActiveName()).empty()) return;
  if (paused) {
    FirebaseManager::Instance().ContentsPlayTimeEnd();
  } else {
    FirebaseManager::Instance().ContentsPlayTimeStart();
  }
}

}  // namespace Game::Wardling::Scripts::Common
