#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/pictures/svg_file.h"

namespace bake::pictures {

// What `$words` in an SVG stand for.
using Variables = std::map<std::string, std::string, std::less<>>;

// Rows of variables; each has its own name as "name".
using Palette = std::vector<Variables>;

// All that one SVG may borrow from: the other SVG files and the palettes.
struct ArtLibrary {
  // The contents of a *.palettes.yaml.
  void AddPalettes(const platform::Data& file);

  std::list<SvgFile> files;
  std::map<std::string, Palette, std::less<>> palettes;
};

}  // namespace bake::pictures
