/*
 * Draws a sprite at its own size, or sliced or tiled to a set one, and can flip it about its
 * pivot.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"

namespace platform {

Rect SpriteRenderer::LocalRect() const {
  if (!_size) return _sprite.Bounds();
  // Keeps the pivot at the origin: size (2, 1) with pivot (0.5, 0.5) starts at (-1, -0.5).
  const Vec2 corner = -*_size * _sprite.Pivot();
  return {corner, corner + *_size};
}

Affine SpriteRenderer::Flip() const { return {{_flipX ? -1.0f : 1.0f, 0}, {0, _flipY ? -1.0f : 1.0f}, {}}; }

Rect SpriteRenderer::Bounds() const { return (WorldMatrix() * Flip()).BoundsOf(LocalRect()); }

void SpriteRenderer::Draw(DrawList& list) {
  // The flip is on the right, so it acts in the object's own space, before the object's transform.
  if (_flipX || _flipY) list.SetTransform(list.Transform() * Flip());
  if (!_size) {
    list.AddSprite(_sprite);
  } else if (_mode == DrawMode::Sliced) {
    list.AddSliced(_sprite, LocalRect());
  } else {
    list.AddTiled(_sprite, LocalRect());
  }
}

void SpriteRenderer::Describe(Fields& fields) {
  // Comes before the base's fields because a bare scalar in a scene sets the first field.
  fields("sprite", _sprite);
  Renderer::Describe(fields);
  fields("size", _size);
  fields("mode", _mode);
  fields("flipX", _flipX);
  fields("flipY", _flipY);
}

void SpriteRenderer::Inspect(ObjectReport& report) const {
  if (_sprite) report.sprite = _sprite.Name();
}

}  // namespace platform
