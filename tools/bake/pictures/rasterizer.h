#pragma once

#include "tools/bake/pictures/bitmap.h"
#include "tools/bake/pictures/sprite_source.h"

namespace bake::pictures {

// Sprites are drawn once, at this many texels to a design pixel; the normal detail is made by halving that.
inline constexpr int kRasterScale = 2;

// A drawn sprite.
struct Raster {
  Box box;
  Bitmap bitmap;
  bool opaque = false;
};

// Fails, at the sprite's line, when it shows nothing or is too large.
Raster Rasterize(const SpriteSource& sprite);

}  // namespace bake::pictures
