/*
 * Plays queued lines one at a time: the end of each runs its action and then SayNext, which starts
 * the next or marks the queue as silent.
 */
#include "game/common/lines_in_turn.h"

#include "module/sound/sound.h"

namespace Game::Wardling::Scripts::Common {

void LinesInTurn::Say(std::string key, Action onEnded) {
  _waiting.emplace_back(std::move(key), std::move(onEnded));
  if (!_isSaying) SayNext();
}

void LinesInTurn::SayIfQuiet(std::string key) {
  if (!_isSaying) Say(std::move(key));
}

void LinesInTurn::SayNext() {
  _isSaying = !_waiting.empty();
  if (!_isSaying) return;
  auto [key, onEnded] = std::move(_waiting.front());
  _waiting.pop_front();
  Sound::Play(key, _owner.Then([this, onEnded = std::move(onEnded)] {
    // `_isSaying` still holds here, so a line asked for by `onEnded` joins the back of the queue,
    // and only SayNext starts one.
    if (onEnded) onEnded();
    SayNext();
  }));
}

}  // namespace Game::Wardling::Scripts::Common
