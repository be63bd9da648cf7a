#pragma once

#include "game/common/game.h"

namespace Game::Wardling::Scripts::Common {

/// Shows a hint, as a rule an animated hand, once the child has been idle for a while.
class ShowTouchGuide : public Component {
 public:
  /// Hides the hint now and shows it after `delayTime` seconds.
  void Play(float delayTime = 4);
  /// Hides it and stops counting.
  void Pause();

  void Describe(Fields& fields) override;

  Ref<Object> obj;
  float interval = 4;

 private:
  void OnFrame() override;
  void Show(bool shown);

  float _waitingTime = 0;
  bool _isPlaying = false;
};

}  // namespace Game::Wardling::Scripts::Common
