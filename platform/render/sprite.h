#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"

namespace platform {

// Design pixels to a world unit.
inline constexpr float kPixelsPerUnit = 100;

// The rim of a nine-slice sprite, which keeps its size while the middle stretches. In world units.
struct Border {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const Border&) const = default;
};

// A named piece of a picture, with its pivot. A light value: holding one loads no pixels. A default-made one is
// empty, draws nothing and answers with zeros.
class Sprite {
 public:
  struct Shape {
    std::string name;
    std::shared_ptr<const Picture> picture;
    Rect bounds;
    Rect uv;
    Border border;
    // Clear space round `bounds` that is drawn too, so that turned edges stay smooth. In world units.
    float margin = 0;
    bool opaque = false;
  };

  Sprite() = default;
  explicit Sprite(Shape shape);
  // The whole texture; `pivot` is a share of its size, from the bottom left. Empty for an empty texture.
  explicit Sprite(const Texture& texture, float pixelsPerUnit = kPixelsPerUnit, Vec2 pivot = {0.5f, 0.5f});

  // The baked sprite "atlas/name". One that does not exist is reported as missing, and empty.
  static Sprite Named(std::string_view name);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return _shape != nullptr; }
  bool operator==(const Sprite&) const = default;

  // "sea/net"; `ShortName` is "net".
  const std::string& Name() const { return GetShape().name; }
  std::string_view ShortName() const;
  // World units about the pivot, y up.
  Rect Bounds() const { return GetShape().bounds; }
  Vec2 Size() const { return Bounds().max - Bounds().min; }
  // Where the pivot lies in the bounds, as a share of their size.
  Vec2 Pivot() const;
  // The texture coordinates of the bounds in the sprite's picture.
  Rect Uv() const { return GetShape().uv; }
  Border GetBorder() const { return GetShape().border; }
  const Shape& GetShape() const;

  // A copy of the pixels inside the bounds, at normal detail. Decodes the sprite's page: not for every frame.
  Texture ToTexture() const;

 private:
  std::shared_ptr<const Shape> _shape;
};

// In a scene file: its full name.
template <>
struct FieldCodec<Sprite> {
  static void Read(Sprite& field, const Data& data, const References& references);
};

}  // namespace platform
