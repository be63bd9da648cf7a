/*
 * Chains lines by their end callbacks: Start plays one, and Ended then works through `_waiting`
 * until another line starts or nothing is left. An entry with an empty key is an action that takes
 * its turn without a sound.
 */
#include "game/common/line_queue.h"

#include <utility>

#include "module/sound/sound.h"

namespace Game::Wardling::Scripts::Common {

void LineQueue::Say(std::string key, Action onEnded) {
  if (IsQuiet()) return Start(std::move(key), std::move(onEnded));
  _waiting.emplace_back(std::move(key), std::move(onEnded));
}

void LineQueue::Start(std::string key, Action onEnded) {
  _speaking = true;
  Sound::Play(key, _owner.Then([this, onEnded = std::move(onEnded)] { Ended(onEnded); }));
}

void LineQueue::SayIfQuiet(std::string key) {
  if (IsQuiet()) Say(std::move(key));
}

void LineQueue::WhenQuiet(Action then) {
  if (IsQuiet()) return then();
  _waiting.emplace_back(std::string(), std::move(then));
}

// The ended line's own action comes first: what it says follows the line at once, before all that was waiting.
void LineQueue::Ended(const Action& onEnded) {
  _speaking = false;
  // With the queue set aside, the first line that `onEnded` asks for finds it quiet and starts;
  // further ones queue ahead of the older entries put back below.
  std::deque<std::pair<std::string, Action>> waiting = std::exchange(_waiting, {});
  if (onEnded) onEnded();
  for (auto& entry : waiting) _waiting.push_back(std::move(entry));
  // A started line sets `_speaking` and ends the loop, while actions in a row can run in one pass.
  while (!_waiting.empty() && !_speaking) {
    auto [key, action] = std::move(_waiting.front());
    _waiting.pop_front();
    if (key.empty()) {
      if (action) action();
    } else {
      Start(std::move(key), std::move(action));
    }
  }
}

}  // namespace Game::Wardling::Scripts::Common
