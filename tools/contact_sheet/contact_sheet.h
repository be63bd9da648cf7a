#pragma once

#include <string>
#include <vector>

#include "tools/bake/pictures/sprite_source.h"

namespace bake::pictures {

// Writes a PNG of the sprites side by side, each with its name, size and pivot. `zoom` is the most that they are
// magnified; a wide one is shrunk to fit. Throws on failure.
void WriteContactSheet(const std::vector<SpriteSource>& sprites, double zoom, const std::string& path);

}  // namespace bake::pictures
