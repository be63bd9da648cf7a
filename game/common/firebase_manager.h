#pragma once

#include <string>
#include <string_view>

#include "game/common/game.h"
#include "module/core/singleton.h"

namespace Game::Wardling::Scripts::Common {

class AnalyticsService;

// The one door to the analytics service. Until the service has said that it is ready, events are dropped.
class FirebaseManager : public Tarvo::Module::Core::PersistentSingleton<FirebaseManager> {
 public:
  // Starts the readiness check, whose answer comes with the next frame.
  void Init();
  // For a run that skips the start-up scenes.
  void InitAtOnce();

  void LogEvent(std::string_view eventName);
  void Contents(std::string_view eventName);
  void ContentsTuto(std::string_view eventName);  // once in the life of the install
  void ContentsShow(std::string_view eventName);
  void Click(std::string_view eventName);
  void GameEntry(std::string_view name);

  // A stay in a scene, in whole seconds of the wall clock.
  void ContentsPlayTimeStart();
  void ContentsPlayTimeEnd();
  void DestroyAppPauseManager();

 private:
  void WatchScenes();
  void OnDependenciesChecked();
  void OnSceneLoaded(const std::string& sceneName);

  AnalyticsService* _app = nullptr;
  bool _available = false;
  long long _startPlayTime = 0;  // Unix seconds; 0: never started
};

}  // namespace Game::Wardling::Scripts::Common
