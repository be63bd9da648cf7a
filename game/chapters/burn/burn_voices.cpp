/*
 * Holds back an action or a cry while certain sounds play, looking again every tenth of a second
 * on the owner's timer.
 */
#include "game/chapters/burn/burn_voices.h"

#include <algorithm>

#include "module/sound/sound.h"

namespace Game::Wardling::Scripts::_07_Burn::Voices {
namespace {

constexpr float kLookAgain = 0.1f;

}  // namespace

void AfterLine(Component& owner, std::string line, Action then) {
  if (!Sound::IsPlaying(line)) {
    then();
    return;
  }
  owner.After(kLookAgain, owner.Then([&owner, line = std::move(line), then = std::move(then)]() mutable {
    AfterLine(owner, std::move(line), std::move(then));
  }));
}

// `heard` is kept by reference between looks, so the list must outlive the wait. With a patience
// of 0.25, looks come at about 0, 0.1, 0.2 and 0.3 seconds.
void Cry(Component& owner, std::string key, const std::vector<std::string>& heard, float patience) {
  if (std::ranges::none_of(heard, [](const std::string& line) { return Sound::IsPlaying(line); })) {
    Sound::Play(key);
    return;
  }
  if (patience <= 0) return;
  owner.After(kLookAgain, owner.Then([&owner, key = std::move(key), &heard, patience]() mutable {
    Cry(owner, std::move(key), heard, patience - kLookAgain);
  }));
}

}  // namespace Game::Wardling::Scripts::_07_Burn::Voices
