#pragma once

#include <limits>
#include <utility>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {

class Renderer;

// An unseen shape that renderers are drawn inside or outside of, as their `MaskInteraction` says. Its edges are as
// soft as its sprite's. Masks that reach the same renderer add up.
class SpriteMask : public Component {
 public:
  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  // Every renderer, unless limited to those under a scope or within a range of orders.
  bool Reaches(const Renderer& renderer) const;

  void Describe(Fields& fields) override;

 private:
  Sprite _sprite;
  Ref<Node> _scope;
  int _fromOrder = std::numeric_limits<int>::min();
  int _toOrder = std::numeric_limits<int>::max();
};

}  // namespace platform
