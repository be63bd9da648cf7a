#pragma once

#include <string>
#include <vector>

#include "platform/render/atlas_page.h"
#include "tools/bake/pictures/page_packer.h"
#include "tools/bake/pictures/rasterizer.h"

namespace bake::pictures {

// The sprites of one SVG file, laid out on pages. Both details of a page share the one layout.
class SheetLayout {
 public:
  // `rasters` belong to `sprites`, one for one, and must outlive the layout.
  SheetLayout(const std::vector<SpriteSource>& sprites, const std::vector<Raster>& rasters);

  // In the order of the sprites; `page` is the page's number.
  const std::vector<platform::SpriteEntry>& Entries() const { return _entries; }
  const std::vector<PagePacker::Page>& Pages() const { return _packer.Pages(); }
  // At double detail.
  Bitmap PaintPage(std::size_t page) const;

 private:
  const std::vector<Raster>& _rasters;
  std::vector<platform::SpriteEntry> _entries;
  PagePacker _packer;
};

}  // namespace bake::pictures
