#pragma once

#include <deque>
#include <string>
#include <utility>

#include "game/common/game.h"

namespace Game::Wardling::Scripts::Common {

// Spoken lines one after another: a line asked for while another is heard waits for it, so that each is heard whole
// and in the order asked. A stage holds one and says its lines through it.
class LineQueue {
 public:
  // Callbacks die with `owner`, which holds the queue.
  explicit LineQueue(const Owner& owner) : _owner(owner) {}

  // The key as it is in the table, the child's name filled in.
  void Say(std::string key, Action onEnded = {});
  // Says it only when nothing is being said or waits: a cry that repeats, and may as well be left out.
  void SayIfQuiet(std::string key);
  // At once when all is said, else when the last line waiting has ended.
  void WhenQuiet(Action then);
  bool IsQuiet() const { return !_speaking && _waiting.empty(); }

 private:
  void Start(std::string key, Action onEnded);
  void Ended(const Action& onEnded);

  const Owner& _owner;
  bool _speaking = false;
  std::deque<std::pair<std::string, Action>> _waiting;  // an empty key: an action for when all before it is said
};

}  // namespace Game::Wardling::Scripts::Common
