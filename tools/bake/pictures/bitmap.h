/*
 * Stores an image as one array of pixels, row after row.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/picture.h"

namespace bake::pictures {

// Premultiplied pixels, bottom row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

  // Row y starts at y * width; the cast lets the product pass int's range. Bounds are not checked.
  platform::Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const platform::Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<platform::Pixel> pixels;
};

}  // namespace bake::pictures
