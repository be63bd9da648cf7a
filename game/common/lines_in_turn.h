// Spoken lines that are never heard over one another: each starts once the one before it has ended. Its owner's
// lifetime carries it on, so it falls silent with the stage that owns it. Stop none of them by hand: a stopped
// sound never reports its end, and the lines after it would wait for ever.
//
//   LinesInTurn _lines{*this};
//   _lines.Say("narr_safe_49");
//   _lines.Say("scraper_12_rou_wear_01");  // after the first, whole
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "game/common/game.h"

namespace Game::Wardling::Scripts::Common {

class LinesInTurn {
 public:
  explicit LinesInTurn(const Owner& owner) : _owner(owner) {}

  // At once when nothing is being said, or else after what is waiting.
  void Say(std::string key, Action onEnded = {});
  // Only when nothing is being said or waiting: a passing remark that would come too late.
  void SayIfQuiet(std::string key);
  bool IsSaying() const { return _isSaying; }

 private:
  void SayNext();

  const Owner& _owner;
  std::deque<std::pair<std::string, Action>> _waiting;
  bool _isSaying = false;
};

// One call for two endings, a line's and an animation's: the first does nothing, the second goes on.
//
//   const auto flyOff = Then(AtTheSecond([this] { FlyOff(); }));
//   Play("praise", flyOff);
//   PlayThenLoop(hero, "out", "up", flyOff);
template <class F>
auto AtTheSecond(F then) {
  return [then = std::move(then), ended = std::make_shared<int>(0)] {
    if (++*ended == 2) then();
  };
}

}  // namespace Game::Wardling::Scripts::Common
