#pragma once

#include <string>
#include <string_view>

#include "module/sound/sound.h"
#include "module/sound/sound_manager.h"
#include "platform/scene/component.h"

namespace Game::Wardling::Scripts::_06_Food {

inline bool IsSpeaking() { return Tarvo::Module::Sound::SoundManager::Instance().IsSpeaking(); }

// A cry that answers a tap or a hit in the middle of the game. It is left out while someone is speaking, so that no
// two lines are ever heard at once.
inline void Cry(std::string_view key) {
  if (!IsSpeaking()) Tarvo::Module::Sound::Play(key);
}

// A line that may come just after such a cry waits for it: `owner` looks again every tenth of a second.
inline void SayWhenQuiet(platform::Component& owner, const std::string& key, platform::Action then = {}) {
  constexpr float kListen = 0.1f;
  if (!IsSpeaking()) {
    Tarvo::Module::Sound::Play(key, std::move(then));
    return;
  }
  owner.After(kListen, [&owner, key, then = std::move(then)] { SayWhenQuiet(owner, key, then); });
}

}  // namespace Game::Wardling::Scripts::_06_Food
