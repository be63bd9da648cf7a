#pragma once

#include <optional>
#include <utility>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

// What a sprite does with a size other than its own. The pivot keeps its share of the size.
enum class DrawMode {
  // The picture keeps its scale: a smaller size crops it towards the pivot, a larger one repeats it.
  Tiled,
  // The picture stretches, all but its border.
  Sliced,
};

// Draws one sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
 public:
  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  // In the object's units: the sprite's own until one is set.
  Vec2 Size() const { return _size.value_or(_sprite.Size()); }
  void SetSize(Vec2 size) { _size = size; }
  void SetDrawMode(DrawMode mode) { _mode = mode; }
  // Mirrors the picture about its pivot, but not the children or colliders.
  void SetFlipX(bool flip) { _flipX = flip; }
  void SetFlipY(bool flip) { _flipY = flip; }

  // The upright box round the picture, in the world.
  Rect Bounds() const;

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;
  void Inspect(ObjectReport& report) const override;

 private:
  Rect LocalRect() const;
  Affine Flip() const;

  Sprite _sprite;
  std::optional<Vec2> _size;
  DrawMode _mode = DrawMode::Tiled;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace platform
