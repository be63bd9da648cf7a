/*
 * Draws one sprite's markup with librsvg and Cairo into a Bitmap, at kRasterScale pixels for each
 * design pixel. A sprite with a box of its own is drawn in just that box. Without one, Measure
 * makes a generous guess, Render draws it, and Trim cuts it down to what shows. Failures travel as
 * std::runtime_error up to Rasterize, which adds the sprite's name and origin.
 */
#include "tools/bake/pictures/rasterizer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/core/format.h"

namespace bake::pictures {
namespace {

// At double detail, and padded, this still fits the 8192 texels that graphics drivers offer.
constexpr int kMaxSide = 4000;
// Also covers the rounding in Measure, which can end almost a pixel short: x 3.9 and width 10
// reach 13.9, but 3 + 10 is 13.
constexpr int kSlack = 2;
// A blur spreads beyond the measured shapes.
constexpr int kFilterSlack = 64;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void Check(GError* error) {
  if (error == nullptr) return;
  // Takes over the error and frees it as the throw leaves; runtime_error has copied the message by
  // then.
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw std::runtime_error(error->message);
}

Svg Open(const std::string& markup, const Box& view) {
  // Measure finds the drawing by this id, and the viewBox decides which part of it fills the
  // viewport.
  const std::string text = platform::Format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {1} {2} {3}"><g id="sprite">{4}</g></svg>)", view.x,
      view.y, view.width, view.height, markup);
  GError* error = nullptr;
  Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
  Check(error);
  return svg;
}

// A box that surely holds all that the markup draws.
Box Measure(const std::string& markup) {
  // A 1 x 1 viewport over a 1 x 1 viewBox keeps the scale at one, so `ink` comes in design pixels.
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(Open(markup, {0, 0, 1, 1}).get(), "#sprite", &viewport, &ink, nullptr, &error);
  Check(error);
  const int slack = markup.find("<filter") == std::string::npos ? kSlack : kFilterSlack;
  // The slack goes on both sides, hence twice into the size: ink from 3.4, 10.2 wide, gives x 1
  // and width 15.
  return {static_cast<int>(std::floor(ink.x)) - slack, static_cast<int>(std::floor(ink.y)) - slack,
          static_cast<int>(std::ceil(ink.width)) + 2 * slack, static_cast<int>(std::ceil(ink.height)) + 2 * slack};
}

Bitmap Render(const std::string& markup, const Box& box) {
  if (std::max(box.width, box.height) > kMaxSide) {
    throw std::runtime_error(platform::Format("is {0} x {1}; no side may pass {2}", box.width, box.height, kMaxSide));
  }
  Bitmap bitmap(box.width * kRasterScale, box.height * kRasterScale);
  // Cairo draws straight into `bitmap.pixels`, so the vector must not be resized while the surface
  // lives, and a Pixel must take four bytes.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
  GError* error = nullptr;
  rsvg_handle_render_document(Open(markup, box).get(), cairo.get(), &viewport, &error);
  Check(error);
  // Pending drawing has to reach the pixels before they are touched directly.
  cairo_surface_flush(surface.get());

  // Cairo leaves blue first, and the top row.
  for (platform::Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
  for (int y = 0; y < bitmap.height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
  }
  return bitmap;
}

// Cuts away the clear rim, in whole design pixels.
void Trim(Raster& raster) {
  const Bitmap& whole = raster.bitmap;
  // The limits start crossed over, so a picture without a visible pixel ends with right <= left.
  int left = raster.box.width;
  int bottom = raster.box.height;
  int right = 0;
  int top = 0;
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      if (whole.At(x, y).a == 0) continue;
      left = std::min(left, x / kRasterScale);
      right = std::max(right, x / kRasterScale + 1);
      bottom = std::min(bottom, y / kRasterScale);
      top = y / kRasterScale + 1;
    }
  }
  if (right <= left) throw std::runtime_error("shows nothing (give an empty sprite a data-box)");

  Bitmap cut((right - left) * kRasterScale, (top - bottom) * kRasterScale);
  for (int y = 0; y < cut.height; ++y) {
    std::copy_n(&whole.At(left * kRasterScale, bottom * kRasterScale + y), cut.width, &cut.At(0, y));
  }
  // The box counts y downwards, the bitmap upwards. With y 10, height 20, bottom 5 and top 17, the
  // new y is 13 and the new height 12.
  raster.box = {raster.box.x + left, raster.box.y + raster.box.height - top, right - left, top - bottom};
  // Only now, as `whole` refers to the bitmap that this replaces.
  raster.bitmap = std::move(cut);
}

}  // namespace

Raster Rasterize(const SpriteSource& sprite) {
  try {
    Raster raster;
    raster.box = sprite.box ? *sprite.box : Measure(sprite.markup);
    raster.bitmap = Render(sprite.markup, raster.box);
    // A given box keeps its size, even where it is clear.
    if (!sprite.box) Trim(raster);
    raster.opaque = sprite.box && std::ranges::all_of(raster.bitmap.pixels, [](auto pixel) { return pixel.a == 255; });

    const auto [left, top, right, bottom] = sprite.border;
    if (left + right > raster.box.width || top + bottom > raster.box.height) {
      throw std::runtime_error("is smaller than its border");
    }
    return raster;
  } catch (const std::runtime_error& error) {
    throw platform::ContentError(sprite.origin, "'" + sprite.name + "' " + error.what());
  }
}

}  // namespace bake::pictures
