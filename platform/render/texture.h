#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/picture.h"

namespace platform {

// Pixels in memory: straight alpha, row after row from the bottom (index = x + y * width).
// A light handle: copies share their pixels, and a default-made one is empty. `Sprite(texture)` draws it.
class Texture {
 public:
  // No side of a texture is longer; a decoder refuses a larger picture before it allocates anything.
  static constexpr int kMaxSide = 4096;

  Texture() = default;
  // Empty when a side is not within 1..kMaxSide.
  Texture(int width, int height, Pixel fill = {});

  // From the bytes of a PNG or JPEG file; empty when they are neither, damaged or too large.
  static Texture Decode(std::string_view bytes);
  // From premultiplied RGBA bytes, top row first, as text is painted.
  static Texture FromPremultiplied(std::span<const std::uint8_t> bytes, int width, int height);

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Texture&) const = default;

  int Width() const;
  int Height() const;
  std::span<const Pixel> Pixels() const;
  // Transparent outside the texture.
  Pixel At(int x, int y) const;
  // For writing; what is written shows in the next picture drawn. Ask anew in each frame that writes.
  std::span<Pixel> Edit();
  // A texture with pixels of its own.
  Texture Clone() const;

  // The bytes of a PNG file; none for an empty texture.
  std::string EncodePng() const;
  bool SavePng(const std::string& path) const;

  std::shared_ptr<const Picture> AsPicture() const;

 private:
  class Data;
  std::shared_ptr<Data> _data;
};

}  // namespace platform
