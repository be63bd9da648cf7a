/*
 * Listens for the end of the intro while the scene is enabled, and loads the next scene when it is
 * reported.
 */
#include "app_shell/start_up/logo_scene.h"

#include "app_shell/app_shell.h"
#include "game/common/firebase_manager.h"
#include "module/native/native_manager.h"
#include "platform/scene/scenes.h"

namespace Tarvo::Module::CommonScene {

using Native::NativeManager;

void LogoScene::OnEnable() { NativeManager::NativeEvent().AddIntroVideoListener(Then(&LogoScene::OnIntroVideoFinish)); }

void LogoScene::OnDisable() { NativeManager::NativeEvent().RemoveIntroVideoListener(*this); }

void LogoScene::OnFirstFrame() {
  // Comes before the video, because OnIntroVideoFinish reports an entry to the analytics.
  Game::Wardling::Scripts::Common::FirebaseManager::Instance().Init();
  NativeManager::NativeBridge().ShowIntroVideo();
}

void LogoScene::OnIntroVideoFinish() {
  Scenes::Load(nextScene);
  ReportEntry("tarvo_logo");
}

}  // namespace Tarvo::Module::CommonScene
