/*
 * Gives each sprite a place on a page in design pixels, then paints the pages in texels,
 * kRasterScale to a pixel. The constructor feeds the packer in sorted order but writes each entry
 * at its sprite's own index. PaintPage relies on that, pairing raster and entry by index.
 */
#include "tools/bake/pictures/sheet_layout.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace bake::pictures {
namespace {

// Design pixels round each sprite: one whole texel even at half detail.
constexpr int kPadding = 2;

// A trimmed sprite keeps its padding clear. A boxed one repeats its edge there, so that copies meet without a seam.
void Paste(const Bitmap& sprite, const platform::SpriteEntry& entry, Bitmap& page) {
  // Texels, not design pixels: a boxed sprite gets 2 * 2 = 4 on each side.
  const int rim = entry.trimmed ? 0 : kPadding * kRasterScale;
  for (int y = -rim; y < sprite.height + rim; ++y) {
    // The clamp makes rows -4 to -1 read row 0, and the rows past the end read the last one. It
    // needs a sprite of at least one texel each way.
    const platform::Pixel* in = &sprite.At(0, std::clamp(y, 0, sprite.height - 1));
    platform::Pixel* out = &page.At(entry.x * kRasterScale - rim, entry.y * kRasterScale + y);
    out = std::fill_n(out, rim, in[0]);
    out = std::copy_n(in, sprite.width, out);
    std::fill_n(out, rim, in[sprite.width - 1]);
  }
}

}  // namespace

SheetLayout::SheetLayout(const std::vector<SpriteSource>& sprites, const std::vector<Raster>& rasters)
    : _rasters(rasters), _entries(sprites.size()) {
  std::vector<std::size_t> order(sprites.size());
  std::iota(order.begin(), order.end(), 0);
  // Rows stay together, taller sprites come first within a row, and equal heights keep file order.
  std::ranges::stable_sort(order, {},
                           [&](std::size_t i) { return std::tuple(sprites[i].row, -rasters[i].box.height); });

  for (const std::size_t i : order) {
    const Box& box = rasters[i].box;
    const PagePacker::Place place = _packer.Add(box.width + 2 * kPadding, box.height + 2 * kPadding);
    // The slot includes the padding, so a slot at x 0 puts the sprite at x 2. `bottom` turns y up:
    // a box with y -30 and height 40 gives -10.
    _entries[i] = {.page = std::to_string(place.page),
                   .x = place.x + kPadding,
                   .y = place.y + kPadding,
                   .width = box.width,
                   .height = box.height,
                   .left = box.x,
                   .bottom = -(box.y + box.height),
                   .border = sprites[i].border,
                   .trimmed = !sprites[i].box,
                   .opaque = rasters[i].opaque};
  }
}

Bitmap SheetLayout::PaintPage(std::size_t page) const {
  Bitmap bitmap(Pages()[page].width * kRasterScale, Pages()[page].height * kRasterScale);
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].page == std::to_string(page)) Paste(_rasters[i].bitmap, _entries[i], bitmap);
  }
  return bitmap;
}

}  // namespace bake::pictures
