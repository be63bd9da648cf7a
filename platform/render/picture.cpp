/*
 * Converts pixels to and from premultiplied alpha, shrinks pictures by half, and cuts a picture
 * into bands, all in whole numbers.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <vector>

namespace platform {

Pixel Premultiply(Pixel straight) {
  // Adding 127 rounds to the nearest: 200 at alpha 127 gives 100, where plain division would give
  // 99.
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * straight.a + 127) / 255); };
  return {scaled(straight.r), scaled(straight.g), scaled(straight.b), straight.a};
}

Pixel Unpremultiply(Pixel premultiplied) {
  const int alpha = premultiplied.a;
  if (alpha == 0 || alpha == 255) return premultiplied;
  const auto scaled = [&](int channel) {
    // A channel above its alpha would pass 255 and wrap round without the limit. The way back is
    // not exact: 100 at alpha 127 gives 201.
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
  };
  return {scaled(premultiplied.r), scaled(premultiplied.g), scaled(premultiplied.b), premultiplied.a};
}

// Width and height must be even, since pixels are read in pairs both ways, and `half` needs room
// for a quarter of them.
void Halve(std::span<const Pixel> whole, int width, std::span<Pixel> half) {
  Pixel* out = half.data();
  for (std::size_t row = 0; row < whole.size(); row += 2 * static_cast<std::size_t>(width)) {
    const Pixel* low = &whole[row];
    const Pixel* high = low + width;
    for (int x = 0; x < width; x += 2) {
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>(
            (low[x].*channel + low[x + 1].*channel + high[x].*channel + high[x + 1].*channel + 2) / 4);
      };
      *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
}

// Reads the whole picture before the first band, so a failure here hands over none. `rows` must be
// above zero, or the loop would not advance. Ten rows in bands of four start at 0, 4 and 8, the
// last with two.
bool Picture::ReadInBands(Detail detail, int rows, const Band& take) const {
  const int width = AtDetail(Width(), detail);
  const int height = AtDetail(Height(), detail);
  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
  if (!Read(detail, pixels)) return false;
  for (int first = 0; first < height; first += rows) {
    take(first, std::span(pixels).subspan(static_cast<std::size_t>(first) * width,
                                          static_cast<std::size_t>(std::min(rows, height - first)) * width));
  }
  return true;
}

}  // namespace platform
