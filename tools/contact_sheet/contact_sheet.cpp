/*
 * Draws sprites in rows on one PNG. Each sprite becomes a Cell with its raster and scale, LayOut
 * places the cells and finds the height of the sheet, and then PaintCell draws them one by one.
 * The layout has to come first, because the cairo surface needs its height when it is created.
 * Boxes and frames are in design pixels around the pivot with y pointing down, while the places of
 * cells are in pixels of the sheet.
 */
#include "tools/contact_sheet/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "tools/bake/pictures/rasterizer.h"

namespace bake::pictures {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int kSheetWidth = 1600;
constexpr int kGap = 10;
// Room for the two lines of text, whose baselines PaintCell puts at 10 and 22.
constexpr int kLabelHeight = 28;
// An estimate for the label font at size 11, since LayOut runs before there is a cairo context to
// measure with. It has to change along with the font size.
constexpr double kLetterWidth = 6.7;
constexpr double kPivotArm = 5;
// Two backgrounds fit side by side.
constexpr double kWidestCell = (kSheetWidth - 3 * kGap) / 2.0;

struct Cell {
  std::string name;
  std::string measures;
  Raster raster;
  Box frame;  // the picture and its pivot
  double scale = 1;
  double x = 0;
  double y = 0;
};

Cell MakeCell(const SpriteSource& sprite, double zoom) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  Cell cell{.name = sprite.name.substr(sprite.name.rfind('/') + 1), .raster = Rasterize(sprite)};
  const Box& box = cell.raster.box;
  cell.measures = platform::Format("{0}x{1}", box.width, box.height);
  // The frame is stretched to take in the pivot at 0. A box from 20 to 50 gets a frame from 0 to
  // 50, and one from -40 to -10 a frame from -40 to 0.
  cell.frame = {std::min(box.x, 0), std::min(box.y, 0)};
  cell.frame.width = std::max(box.x + box.width, 0) - cell.frame.x;
  cell.frame.height = std::max(box.y + box.height, 0) - cell.frame.y;
  // The shrinking comes before the zoom: a frame 1570 wide is halved to 785, and a zoom of 2
  // brings it back to 1570, which still fits a row of its own.
  cell.scale = zoom * std::min(1.0, kWidestCell / cell.frame.width);
  return cell;
}

// Returns the height of the sheet.
int LayOut(std::vector<Cell>& cells) {
  double x = kGap;
  double y = kGap;
  double bottom = 0;
  for (Cell& cell : cells) {
    const double label = kLetterWidth * static_cast<double>(std::max(cell.name.size(), cell.measures.size()));
    const double width = std::max(cell.frame.width * cell.scale, label);
    // The first cell of a row stays where it is, however wide, since a new row would give it no
    // more room.
    if (x > kGap && x + width + kGap > kSheetWidth) {
      x = kGap;
      y = bottom;
    }
    cell.x = x;
    cell.y = y;
    x += static_cast<int>(width) + kGap;
    // The lowest edge so far, with a gap, so the next row clears the tallest cell. A first picture
    // 100 high at scale 1 gives 10 + 28 + 100 + 10 = 148.
    bottom = std::max(bottom, y + kLabelHeight + static_cast<int>(cell.frame.height * cell.scale) + kGap);
  }
  return static_cast<int>(bottom);
}

// With the origin at the pivot, in design pixels.
void PaintPicture(cairo_t* cairo, Raster raster) {
  Bitmap& bitmap = raster.bitmap;
  // On a little-endian machine cairo's ARGB32 lies in memory as blue, green, red, alpha.
  for (platform::Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
  // Cairo uses these pixels without copying them, so `raster` must live as long as `image` is
  // drawn from.
  const Surface image(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * 4),
      cairo_surface_destroy);
  // The rows of the bitmap run from the bottom up, so the origin moves to the lower left corner
  // and y is flipped.
  cairo_translate(cairo, raster.box.x, raster.box.y + raster.box.height);
  cairo_scale(cairo, 1.0 / kRasterScale, -1.0 / kRasterScale);
  cairo_rectangle(cairo, 0, 0, bitmap.width, bitmap.height);
  cairo_set_source_rgb(cairo, 0.84, 0.88, 0.9);
  // Keeps the rectangle as the path for the second fill. The plain colour shows through where the
  // sprite is transparent and so marks its box.
  cairo_fill_preserve(cairo);
  cairo_set_source_surface(cairo, image.get(), 0, 0);
  cairo_fill(cairo);
}

void PaintCell(cairo_t* cairo, Cell cell) {
  cairo_set_source_rgb(cairo, 0.1, 0.1, 0.2);
  cairo_move_to(cairo, cell.x, cell.y + 10);
  cairo_show_text(cairo, cell.name.c_str());
  cairo_move_to(cairo, cell.x, cell.y + 22);
  cairo_show_text(cairo, cell.measures.c_str());

  // With the cell at 10, a frame that starts at -40 and a scale of 0.5, the pivot lies at 10 + 20
  // = 30.
  const double pivotX = cell.x - cell.frame.x * cell.scale;
  const double pivotY = cell.y + kLabelHeight - cell.frame.y * cell.scale;
  cairo_save(cairo);
  cairo_translate(cairo, pivotX, pivotY);
  cairo_scale(cairo, cell.scale, cell.scale);
  PaintPicture(cairo, std::move(cell.raster));
  // Also drops the picture as the source, whose pixels went when PaintPicture returned.
  cairo_restore(cairo);

  // The cross is drawn after the restore, in pixels of the sheet, so it keeps its size at any
  // scale and lies over the picture.
  cairo_set_source_rgb(cairo, 0.9, 0, 0.6);
  cairo_rectangle(cairo, pivotX - kPivotArm, pivotY - 0.5, 2 * kPivotArm, 1);
  cairo_rectangle(cairo, pivotX - 0.5, pivotY - kPivotArm, 1, 2 * kPivotArm);
  cairo_fill(cairo);
}

}  // namespace

void WriteContactSheet(const std::vector<SpriteSource>& sprites, double zoom, const std::string& path) {
  std::vector<Cell> cells;
  cells.reserve(sprites.size());
  for (const SpriteSource& sprite : sprites) cells.push_back(MakeCell(sprite, zoom));

  const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, LayOut(cells)),
                      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(sheet.get()), cairo_destroy);
  cairo_set_source_rgb(cairo.get(), 0.76, 0.81, 0.85);
  cairo_paint(cairo.get());
  cairo_select_font_face(cairo.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo.get(), 11);
  for (Cell& cell : cells) PaintCell(cairo.get(), std::move(cell));
  // A sheet that could not be created fails here too, since cairo returns a surface in an error
  // state and not null.
  if (cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace bake::pictures
