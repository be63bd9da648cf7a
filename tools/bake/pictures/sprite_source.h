#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/pictures/art_library.h"

namespace bake::pictures {

// Whole design pixels about a sprite's pivot, y down.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// One sprite of an SVG file, ready to be drawn.
struct SpriteSource {
  // With its atlas: "sea/net".
  std::string name;
  platform::Origin origin;
  // The palette row that it was made for. Sprites of one row are shown together, so they share pages.
  std::string row;
  // Plain SVG, to go inside an <svg> element.
  std::string markup;
  // Given by data-box; without it the sprite is trimmed to what it shows.
  std::optional<Box> box;
  // Left, top, right, bottom.
  std::array<int, 4> border{};
};

// The sprites of `file`, in order; fails at the first fault.
std::vector<SpriteSource> ReadSprites(const SvgFile& file, const ArtLibrary& library);

}  // namespace bake::pictures
