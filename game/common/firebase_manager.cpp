/*
 * Events pass through `LogEvent`, or go straight to the service when they carry parameters, and
 * both ways are closed until `OnDependenciesChecked` has found the service available. Apart from
 * that, each loaded scene that has an analytics name is given an `AppPauseManager`. Play time is
 * the difference between two clock readings, sent once as a total and once under the scene's name.
 */
#include "game/common/firebase_manager.h"

#include "game/common/analytics_service.h"
#include "game/common/app_pause_manager.h"
#include "game/common/game_data.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/store/store.h"

namespace Game::Wardling::Scripts::Common {

void FirebaseManager::Init() {
  After(0, &FirebaseManager::OnDependenciesChecked);
  WatchScenes();
}

void FirebaseManager::InitAtOnce() {
  OnDependenciesChecked();
  WatchScenes();
}

void FirebaseManager::WatchScenes() {
  // Dropping the earlier subscription first lets either init run again without handling each scene
  // load twice.
  Scenes::OnLoaded().RemoveOwnedBy(*this);
  Scenes::OnLoaded().Add(Then(&FirebaseManager::OnSceneLoaded));
}

void FirebaseManager::OnDependenciesChecked() {
  auto& service = Service<AnalyticsService>();
  if (service.status != AnalyticsService::Status::Available) {
    Log::Error("The analytics service is not ready: {0}", EnumName(service.status));
    // `_available` stays as it was, so after a failed first check events go on being dropped until
    // an init runs again.
    return;
  }
  _app = &service;
  _available = true;
}

void FirebaseManager::OnSceneLoaded(const std::string& sceneName) {
  if (GameData::FirebaseContentName(sceneName).empty()) return;
  for (const auto& top : Scenes::Root().Children()) {
    // The watcher goes on the first object that belongs to the scene itself, so that it goes away
    // with the scene; on a kept object it would live on into the next one.
    if (top->IsKeptAcrossScenes()) continue;
    top->GetOrAdd<AppPauseManager>();
    return;
  }
}

void FirebaseManager::DestroyAppPauseManager() {
  if (const auto watcher = Scenes::Root().GetInChildren<AppPauseManager>(Search::All)) watcher->Remove();
}

void FirebaseManager::LogEvent(std::string_view eventName) {
  if (_available) _app->LogEvent(eventName);
}

void FirebaseManager::Contents(std::string_view eventName) { LogEvent(Format("contents_{0}", eventName)); }

void FirebaseManager::ContentsTuto(std::string_view eventName) {
  const std::string marker = Format("Wardling_contents_{0}", eventName);
  // Availability is tested before the marker is written; otherwise an event dropped too early
  // would use up its only chance. Only the marker's presence counts, not its value.
  if (!_available || Store::Has(marker)) return;
  Store::SetInt(marker, 0);
  Contents(eventName);
}

void FirebaseManager::ContentsShow(std::string_view eventName) { LogEvent(Format("contents_show_{0}", eventName)); }

void FirebaseManager::Click(std::string_view eventName) { LogEvent(Format("click_{0}", eventName)); }

void FirebaseManager::GameEntry(std::string_view name) {
  // Leaves early so that the log shows only entries that are also sent.
  if (!_available) return;
  const std::string eventName = Format("game_entry_{0}", name);
  Log::Info("{0}", eventName);
  LogEvent(eventName);
}

void FirebaseManager::ContentsPlayTimeStart() {
  if (_available) _startPlayTime = Device::UnixSeconds();
}

void FirebaseManager::ContentsPlayTimeEnd() {
  const long long duration = Device::UnixSeconds() - _startPlayTime;
  // A duration of zero or less comes from a stay of under a second or a clock that was set back,
  // and is not sent.
  if (!_available || _startPlayTime <= 0 || duration <= 0) return;
  const std::vector<AnalyticsService::Parameter> parameters{{"play_time", duration},
                                                            {AnalyticsService::kValueParameter, duration}};
  _app->LogEvent("contents_playtime_all", parameters);
  // A stay from 1000 to 1042 in the sea scene sends 42 with both "contents_playtime_all" and
  // "contents_playtime_drown".
  _app->LogEvent(Format("contents_playtime_{0}", GameData::FirebaseContentName(Scenes::ActiveName())), parameters);
}

}  // namespace Game::Wardling::Scripts::Common
