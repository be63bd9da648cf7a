/*
 * Settles the width that the backgrounds scroll by: the one from the scene, or the first sprite's
 * where that is 0.
 */
#include "game/common/scroller_base.h"

#include "platform/render/sprite_renderer.h"

namespace Game::Wardling::Scripts::Common {

void ScrollerBase::MeasureWidth() {
  spriteWidth = _spriteWidth != 0 ? _spriteWidth : sprite1->Get<SpriteRenderer>()->Bounds().Size().x;
}

void ScrollerBase::Describe(Fields& fields) {
  fields("sprite1", sprite1);
  fields("sprite2", sprite2);
  fields("scrollSpeed", scrollSpeed);
  // The name stands for the private setting; the public `spriteWidth` is worked out from it in
  // `MeasureWidth`.
  fields("spriteWidth", _spriteWidth);
}

}  // namespace Game::Wardling::Scripts::Common
