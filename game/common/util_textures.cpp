/*
 * Copies and resizes textures on the CPU, one pixel at a time. Both clones return a new texture
 * and differ in how they treat fully transparent pixels. Resizing is a box filter: SourceSpan
 * picks the source columns and rows for a target pixel, and Average reduces that block to one
 * colour. Results are written through Edit() at x + y * width, so rows lie one after another.
 */
#include <algorithm>
#include <cmath>

#include "game/common/util.h"

namespace Game::Wardling::Scripts::Common {
namespace {

// The source pixels that one target pixel averages along an axis; `end` is not among them.
struct Span {
  int begin, end;
};

// Reducing 8 pixels to 4 gives a ratio of 2, so target 1 has its centre at 2 and covers 1 up to 3,
// that is pixels 1 and 2. The clamps matter at the edges: target 0 would begin at -1. When
// enlarging, floor and ceil still leave at least one pixel.
Span SourceSpan(int target, int targetLength, int sourceLength) {
  const float ratio = static_cast<float>(sourceLength) / static_cast<float>(targetLength);
  const float centre = static_cast<float>(target) * ratio;
  return {std::max(static_cast<int>(std::floor(centre - ratio / 2)), 0),
          std::min(static_cast<int>(std::ceil(centre + ratio / 2)), sourceLength)};
}

Pixel Average(const Texture& source, Span columns, Span rows) {
  long long r = 0, g = 0, b = 0, a = 0;
  for (int y = rows.begin; y < rows.end; ++y) {
    for (int x = columns.begin; x < columns.end; ++x) {
      const Pixel pixel = source.At(x, y);
      r += pixel.r;
      g += pixel.g;
      b += pixel.b;
      a += pixel.a;
    }
  }
  // The minimum of 1 prevents a division by zero for an empty span. Adding half the count rounds
  // to nearest: a sum of 5 over 2 pixels gives 3, not 2.
  const int count = std::max(1, (columns.end - columns.begin) * (rows.end - rows.begin));
  const auto mean = [count](long long sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
  return {mean(r), mean(g), mean(b), mean(a)};
}

}  // namespace

Texture Util::GetClone(const Texture& t) {
  Texture clone = t.Clone();
  for (Pixel& pixel : clone.Edit()) {
    // Invisible pixels may still carry a colour, which Average would mix into their neighbours, as
    // it doesn't weigh colour by alpha.
    if (pixel.a == 0) pixel = {};
  }
  return clone;
}

// Unlike GetClone, this keeps the colour of transparent pixels, because CopyTexture takes them
// over as they are.
Texture Util::GetClone_1(const Texture& t) {
  Texture clone(t.Width(), t.Height());
  CopyTexture(t, {{}, {static_cast<float>(t.Width()), static_cast<float>(t.Height())}}, clone);
  return clone;
}

void Util::CopyTexture(const Texture& source, Rect sourceRect, Texture& destination) {
  const int left = static_cast<int>(sourceRect.min.x);
  const int bottom = static_cast<int>(sourceRect.min.y);
  // Fractions are cut off, and the destination limits the size. The copy starts at the
  // destination's pixel 0, 0 wherever the rectangle lies in the source.
  const int width = std::min(static_cast<int>(sourceRect.Size().x), destination.Width());
  const int height = std::min(static_cast<int>(sourceRect.Size().y), destination.Height());
  const auto pixels = destination.Edit();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[x + y * destination.Width()] = source.At(left + x, bottom + y);
  }
}

Texture Util::ResizeTexture(const Texture& source, Vec2 size) {
  Texture resized(static_cast<int>(size.x), static_cast<int>(size.y));
  const auto pixels = resized.Edit();
  for (int y = 0; y < resized.Height(); ++y) {
    // The rows are the same for a whole target line, so they are worked out once per line.
    const Span rows = SourceSpan(y, resized.Height(), source.Height());
    for (int x = 0; x < resized.Width(); ++x) {
      pixels[x + y * resized.Width()] = Average(source, SourceSpan(x, resized.Width(), source.Width()), rows);
    }
  }
  return resized;
}

}  // namespace Game::Wardling::Scripts::Common
