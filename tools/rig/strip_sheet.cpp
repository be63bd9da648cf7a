/*
 * Splits the strips into pages, builds each page as a tree of scene objects measured in pixels,
 * and photographs it with a camera of its own. SaveStrips drives the work: it fills a Page to its
 * capacity, lets the caller settle the scene, then saves. A page is switched off when it goes out
 * of scope, so the next picture doesn't include it.
 */
#include "tools/rig/strip_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/format.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text_layout.h"

namespace rig_tool {
namespace {

using namespace platform;

// In pixels.
constexpr float kPageSide = 1960;
constexpr float kLabelHeight = 24;
constexpr float kLabelSize = 17;

constexpr int kFarBack = -10000;
constexpr int kFarFront = 10000;
constexpr Color kInk{0.23f, 0.16f, 0.25f, 1};

void AddLine(Node& parent, Vec2 from, Vec2 to, float width, Color color, int order) {
  const Ref<LineRenderer> line = parent.AddChild("Line")->Add<LineRenderer>();
  line->SetPoints({from, to});
  line->SetWidth(width);
  line->SetColor(color);
  line->SetOrder(order);
}

// A page is laid out in pixels from its top left corner, with y up and so below zero.
class Page {
 public:
  // Needs at least one strip left, or the clamp below would have its limits crossed. The default
  // style with a square view gives strips of 1840 by 254 pixels, so one column and seven rows fit.
  Page(const SheetStyle& style, std::size_t stripsLeft) : _style(style) {
    const Vec2 view = style.view.Size();
    _zoom = static_cast<float>(style.cell) / std::max(view.x, view.y);
    _strip = {view.x * _zoom * static_cast<float>(style.frames), view.y * _zoom + kLabelHeight};
    // At least one column, so a strip wider than the page is still placed and the page grows to
    // hold it.
    _columns = std::clamp<std::size_t>(static_cast<std::size_t>(kPageSide / _strip.x), 1, stripsLeft);
    const std::size_t rows = std::max<std::size_t>(1, static_cast<std::size_t>(kPageSide / _strip.y));
    _capacity = std::min(stripsLeft, rows * _columns);
    // From here on the children of the root can be placed in pixels.
    _root->SetScale(1 / kPixelsPerUnit);
  }
  // A copy would share the root, and destroying either one would switch it off for both.
  Page(const Page&) = delete;
  ~Page() { _root->SetActive(false); }

  std::size_t Capacity() const { return _capacity; }

  void Add(const Strip& strip, std::size_t place) {
    // Places run along a row first: with 2 columns, place 5 is column 1 of row 2.
    const Vec2 corner = CornerOf(place % _columns, place / _columns);
    AddLabel(strip.label, corner);
    const float cellWidth = _strip.x / static_cast<float>(_style.frames);
    for (int index = 0; index < _style.frames; ++index) {
      const Ref<Object> cell = _root->AddChild("Cell");
      const Vec2 bottomLeft = corner + Vec2{cellWidth * static_cast<float>(index), -_strip.y};
      // Shifts the subject's origin so that the view's lower left corner meets the cell's. A view
      // that starts at (-2, -1) with a zoom of 50 puts the origin 100 pixels right and 50 up.
      cell->SetLocalPosition(bottomLeft - _style.view.min * _zoom);
      cell->SetScale(_zoom);
      // A ground line through the subject's origin. The width of 1 / _zoom undoes the scale of the
      // cell.
      AddLine(*cell, {_style.view.min.x * 0.8f, 0}, {_style.view.max.x * 0.8f, 0}, 1 / _zoom, kInk.WithAlpha(0.2f),
              kFarBack);
      strip.fill(*cell, index);
    }
  }

  void Save(const std::string& path) {
    // The lower right corner of the used area, with the rows rounded up: 5 strips in 2 columns
    // take 3 rows. Its y is below zero, hence the minus signs that follow.
    const Vec2 corner = CornerOf(_columns, (_capacity + _columns - 1) / _columns);
    // Must come before the camera is set up, which takes its position and size from the screen.
    Screen::Resize(static_cast<int>(corner.x), static_cast<int>(-corner.y));
    // The paper is one thick line through the middle of the page, twice as wide as the page is
    // high, and one step behind the ground lines.
    AddLine(*_root, {0, corner.y / 2}, {corner.x, corner.y / 2}, -2 * corner.y, _style.paper, kFarBack - 1);
    const Ref<Camera> camera = _root->AddChild("Camera")->Add<Camera>();
    camera->SetLocalPosition(Screen::Size() * Vec2{0.5f, -0.5f});
    camera->SetOrthographicSize(Screen::Size().y / 2 / kPixelsPerUnit);
    if (!TakeScreenshot().SavePng(path)) throw std::runtime_error(Format("cannot write {0}", path));
  }

 private:
  Vec2 CornerOf(std::size_t column, std::size_t row) const {
    // The row is cast before it is negated, since negating an unsigned number would wrap.
    return _strip * Vec2{static_cast<float>(column), -static_cast<float>(row)};
  }

  void AddLabel(const std::string& text, Vec2 corner) {
    const TextPicture picture = TextLayout(text, {.size = kLabelSize, .rich = false}).Paint({.fill = kInk});
    const Ref<SpriteRenderer> label = _root->AddChild("Label")->Add<SpriteRenderer>();
    label->SetSprite(Sprite(picture.texture, 1, {0, 1}));
    label->SetLocalPosition(corner);
    label->SetOrder(kFarFront);
  }

  // Held by reference, so the style must outlive the page.
  const SheetStyle& _style;
  Ref<Object> _root = Object::Create("Page");
  float _zoom;
  Vec2 _strip;
  std::size_t _columns;
  std::size_t _capacity;
};

}  // namespace

void AddMark(Node& parent, Vec2 at, float size, Color color) {
  // A dot is a very short, thick line: a size of 0.06 makes it 0.006 long.
  AddLine(parent, at, at + Vec2{size / 10, 0}, size, color, kFarFront);
}

std::vector<std::string> SaveStrips(const std::vector<Strip>& strips, const SheetStyle& style, const std::string& path,
                                    const std::function<void()>& settle) {
  std::vector<std::string> files;
  // The inner loop moves `next` on. A page's capacity is at least one and at most the strips left,
  // so the loop ends and the index stays in range.
  for (std::size_t next = 0; next < strips.size();) {
    Page page(style, strips.size() - next);
    for (std::size_t place = 0; place < page.Capacity(); ++place) page.Add(strips[next++], place);
    settle();
    // The first file keeps the given path. For the second, one name is already in the list, which
    // gives "-2".
    files.push_back(files.empty() ? path : Format("{0}-{1}.png", path.substr(0, path.rfind('.')), files.size() + 1));
    page.Save(files.back());
  }
  return files;
}

}  // namespace rig_tool
