#pragma once

#include <string>
#include <vector>

#include "game/common/game.h"

namespace Game::Wardling::Scripts::Common {

// The banner before a timed game: a band, and on it a traffic light that turns green.
class ReadyGo : public Component {
 public:
  Ref<Object> particle;
  std::string soundKey_0;  // as the band opens
  std::string soundKey_1;  // as the sign bounces
  std::string soundKey_2;  // as both leave
  // What is said at those three moments. A word still waiting for the voice at the next moment has missed its own.
  std::vector<std::string> words;

  // Calls back after 2.6 s.
  void Show(Action callback = {});

  void Describe(Fields& fields) override;

 private:
  void Bounce();
  void Leave();
  void Light(int lamp);
  void Beat(const std::string& soundKey, size_t moment);

  std::vector<Ref<Object>> _lamps;  // red, yellow, green
  Ref<Object> _bg;
  Ref<Object> _go;
  Action _callback;
};

}  // namespace Game::Wardling::Scripts::Common
