/*
 * Keeps a skyline of the shared page and puts each rectangle where it rests lowest, leftmost among
 * equals; once one does not fit, a new shared page replaces the old for good.
 */
#include "tools/bake/pictures/page_packer.h"

#include <algorithm>

namespace bake::pictures {

PagePacker::Place PagePacker::Add(int width, int height) {
  width += width % 2;
  height += height % 2;
  if (width > kPageWidth || height > kPageHeight || width * height > kPageWidth * kPageHeight / 3) {
    return Open(width, height);
  }

  // Starts at the page's full height, so that finding no place, as on the first call, opens a page
  // below.
  Place best{_shared, 0, kPageHeight};
  for (int x = 0; _shared >= 0 && x + width <= kPageWidth; x += 2) {
    // A start inside a level stretch rests no lower than the stretch's left edge.
    if (x > 0 && _skyline[x] == _skyline[x - 1]) continue;
    const int y = *std::max_element(_skyline.begin() + x, _skyline.begin() + x + width);
    if (y < best.y) best = {_shared, x, y};
  }
  if (best.y + height > kPageHeight) {
    best = Open(width, height);
    _shared = best.page;
    _skyline.assign(kPageWidth, 0);
  }
  std::fill_n(_skyline.begin() + best.x, width, best.y + height);
  Page& page = _pages[best.page];
  page = {std::max(page.width, best.x + width), std::max(page.height, best.y + height)};
  return best;
}

PagePacker::Place PagePacker::Open(int width, int height) {
  _pages.push_back({width, height});
  return {static_cast<int>(_pages.size()) - 1, 0, 0};
}

}  // namespace bake::pictures
