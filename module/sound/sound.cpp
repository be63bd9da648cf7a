/*
 * Forwards each call to the Extension of the one SoundManager, which that manager creates in its
 * OnCreate.
 */
#include "module/sound/sound.h"

#include "module/sound/sound_manager.h"

namespace Tarvo::Module::Sound {

SourceData Play(std::string_view key, Action onEnded) {
  return SoundManager::Instance().Extension().Play(key, std::move(onEnded));
}

SourceData Say(const Owner& asker, std::string_view key, Action onEnded) {
  return SoundManager::Instance().Extension().Say(asker, key, std::move(onEnded));
}

void WhenQuiet(Action then) { SoundManager::Instance().Extension().WhenQuiet(std::move(then)); }

void Stop(std::string_view key) { SoundManager::Instance().Extension().Stop(key); }

bool IsPlaying(std::string_view key) { return SoundManager::Instance().Extension().IsPlaying(key); }

// An empty key returns before Play, so nothing starts and the manager is not even asked for.
void PlayIfSet(std::string_view key) {
  if (!key.empty()) Play(key);
}

}  // namespace Tarvo::Module::Sound
