/*
 * Decides which renderers a mask applies to, by their order and their place in the tree.
 */
#include "platform/render/sprite_mask.h"

#include "platform/render/renderer.h"

namespace platform {

bool SpriteMask::Reaches(const Renderer& renderer) const {
  // Both ends count: 2 to 5 takes in orders 2 and 5.
  return renderer.Order() >= _fromOrder && renderer.Order() <= _toOrder && (!_scope || renderer.IsUnder(*_scope));
}

void SpriteMask::Describe(Fields& fields) {
  fields("sprite", _sprite);
  fields("scope", _scope);
  fields("fromOrder", _fromOrder);
  fields("toOrder", _toOrder);
}

}  // namespace platform
