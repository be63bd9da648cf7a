/*
 * Draws pictures of the running game into a grid and writes the grid to a PNG. Add() takes a
 * screenshot, shrinks it to the width of a cell, marks the finger and writes a caption below. The
 * first Add() also creates the page, whose size follows from that picture, so the pictures of one
 * page should share one size. SaveAndClear() needs an Add() before it; it drops the page, and the
 * next Add() starts another.
 */
#include "tools/sheet/sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/render/screenshot.h"

namespace sheet {
namespace {

using namespace platform;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int kSheetWidth = 1600;
constexpr int kGap = 4;

Surface NewSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy};
}

Surface TakePicture() {
  const Texture shot = TakeScreenshot();
  Surface surface = NewSurface(shot.Width(), shot.Height());
  auto* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
  // Rows are copied last to first, which turns the picture over. `out` runs on from row to row
  // because an RGB24 surface has four bytes per pixel and so no padding.
  for (int y = shot.Height() - 1; y >= 0; --y) {
    for (const Pixel pixel : shot.Pixels().subspan(static_cast<size_t>(y) * shot.Width(), shot.Width())) {
      *out++ = pixel.r << 16 | pixel.g << 8 | pixel.b;
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

void DrawFinger(cairo_t* canvas, Vec2 finger) {
  // Without this, a current point left on the canvas would be joined to the ring by a line.
  cairo_new_path(canvas);
  cairo_arc(canvas, finger.x, finger.y, 16, 0, 2 * kPi);
  cairo_set_source_rgba(canvas, 1, 0, 0.6, 0.8);
  cairo_set_line_width(canvas, 6);
  cairo_stroke(canvas);
}

void DrawCaption(cairo_t* canvas, const Moment& moment, double bottom) {
  const double seconds = std::round(10.0 * static_cast<double>(moment.frame) / Time::kFrameRate) / 10;
  cairo_set_font_size(canvas, 15);
  cairo_move_to(canvas, 5, bottom - 6);
  cairo_text_path(canvas, Format("{0} s  {1}", seconds, moment.lastSound).c_str());
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_set_line_width(canvas, 4);
  // The white outline goes first and keeps the path, so that the black fill can use it again and
  // stays readable on dark pictures.
  cairo_stroke_preserve(canvas);
  cairo_set_source_rgb(canvas, 0, 0, 0);
  cairo_fill(canvas);
}

}  // namespace

void Sheet::Add(const Moment& moment) {
  const Surface picture = TakePicture();
  const int fullWidth = cairo_image_surface_get_width(picture.get());
  // Pictures are never enlarged. With 4 columns, one of 1024x768 gets 1600 / 4 - 4 = 396 by 768 *
  // 396 / 1024 = 297.
  const int width = std::min(fullWidth, kSheetWidth / _columns - kGap);
  const int height = cairo_image_surface_get_height(picture.get()) * width / fullWidth;
  const double scale = static_cast<double>(width) / fullWidth;
  if (!_canvas) {
    const Surface page = NewSurface(_columns * (width + kGap) - kGap, _rows * (height + kGap) - kGap);
    // The canvas holds its own reference to the page, which therefore outlives `page`.
    _canvas = {cairo_create(page.get()), cairo_destroy};
  }

  cairo_t* canvas = _canvas.get();
  const auto [row, column] = std::div(_count++, _columns);
  // The last picture's offset is still set, and translations add up.
  cairo_identity_matrix(canvas);
  cairo_translate(canvas, column * (width + kGap), row * (height + kGap));
  cairo_save(canvas);
  cairo_scale(canvas, scale, scale);
  cairo_set_source_surface(canvas, picture.get(), 0, 0);
  cairo_paint(canvas);
  if (moment.finger) DrawFinger(canvas, *moment.finger);
  cairo_restore(canvas);
  // The scale is undone by now, so the text has the same size in every grid; a single picture gets
  // none.
  if (_columns * _rows > 1) DrawCaption(canvas, moment, height);
}

void Sheet::SaveAndClear(const std::string& file) {
  if (cairo_surface_write_to_png(cairo_get_target(_canvas.get()), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(Format("cannot write {0}", file));
  }
  _canvas.reset();
  _count = 0;
}

}  // namespace sheet
