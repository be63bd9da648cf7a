/*
 * Polls the given lines until none is playing, then runs the action; an empty list counts as
 * quiet.
 */
#include "game/chapters/teeth/when_said.h"

#include <algorithm>

#include "module/sound/sound.h"

namespace Game::Wardling::Scripts::_03_Teeth {

Routine WhenSaid(std::vector<std::string> lines, Action then) {
  const Wait quiet = Wait::Until([lines] { return std::ranges::none_of(lines, Sound::IsPlaying); });
  co_await quiet;
  then();
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
