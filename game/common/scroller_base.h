#pragma once

#include "game/common/game.h"

namespace Game::Wardling::Scripts::Common {

// What the endless backgrounds share: two copies of one picture, the second one width to the right of the first.
class ScrollerBase : public Component {
 public:
  // 0 stops it, 1 runs it.
  virtual void SetTimeScale(float timeScale) = 0;

  void Describe(Fields& fields) override;

  Ref<Object> sprite1;
  Ref<Object> sprite2;
  // World units a second, to the left.
  float scrollSpeed = 0.2f;
  // The width in use, in the world; known once the scroll has started.
  float spriteWidth = 0;

 protected:
  void MeasureWidth();
  // Without a speed or a width the background stands still.
  bool CanScroll() const { return scrollSpeed > 0 && spriteWidth > 0; }

 private:
  // 0 measures the first copy's sprite.
  float _spriteWidth = 0;
};

}  // namespace Game::Wardling::Scripts::Common
