/*
 * Turns the top-level elements of an SVG file into sprites, one for each palette row that an
 * element asks for. The row's variables are put into the id, box and border texts before these are
 * read, so they may differ from row to row. One expander serves the whole file, since it starts
 * afresh for each sprite. A fault throws through SvgFile::Fail and ends the reading.
 */
#include "tools/bake/pictures/sprite_source.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "tools/bake/pictures/svg_expander.h"

namespace bake::pictures {
namespace {

using namespace std::string_view_literals;

constexpr Box kBackgroundBox{-780, -480, 1560, 960};
constexpr std::array kNotSprites{"defs"sv,           "title"sv,   "desc"sv,           "metadata"sv,
                                 "linearGradient"sv, "symbol"sv,  "radialGradient"sv, "clipPath"sv,
                                 "mask"sv,           "pattern"sv, "filter"sv};

// Nothing when the text holds anything but whole numbers.
std::vector<int> Numbers(const std::string& text) {
  std::istringstream stream(text);
  std::vector<int> numbers{std::istream_iterator<int>(stream), {}};
  // Reading stops early at a bad character, before the end of the text: "1 2 x" and "1.5" both
  // give an empty list. Callers then catch bad text by the count alone.
  return stream.eof() ? numbers : std::vector<int>();
}

// data-each="children" or "children: pinky elon". A sprite without it is made once, with no variables.
Palette RowsOf(const SvgFile& file, pugi::xml_node sprite, const ArtLibrary& library) {
  const std::string each = sprite.attribute("data-each").value();
  // One row without variables, not an empty palette, which would make no sprite at all.
  if (each.empty()) return Palette(1);
  const std::size_t colon = each.find(':');
  // Without a colon the count is npos, so substr takes the whole text as the palette's name.
  const auto palette = library.palettes.find(each.substr(0, colon));
  if (palette == library.palettes.end()) file.Fail(sprite, "there is no palette '" + each.substr(0, colon) + "'");
  if (colon == std::string::npos) return palette->second;

  Palette rows;
  std::istringstream names(each.substr(colon + 1));
  for (std::string name; names >> name;) {
    // The rows come in the order of the names listed, not in the palette's order. Each row
    // searched must have a "name".
    const auto row = std::ranges::find(palette->second, name, [](const Variables& v) { return v.at("name"); });
    if (row == palette->second.end()) file.Fail(sprite, "the palette '" + palette->first + "' has no '" + name + "'");
    rows.push_back(*row);
  }
  return rows;
}

std::optional<Box> ReadBox(const std::string& text, const SvgFile& file, pugi::xml_node sprite) {
  if (text.empty()) return std::nullopt;
  if (text == "background") return kBackgroundBox;
  const std::vector<int> n = Numbers(text);
  // Text that is not all whole numbers arrives here as an empty list and fails on its size.
  if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) {
    file.Fail(sprite, "data-box takes 'background' or 'x y width height' in whole pixels");
  }
  return Box{n[0], n[1], n[2], n[3]};
}

std::array<int, 4> ReadBorder(const std::string& text, const SvgFile& file, pugi::xml_node sprite) {
  if (text.empty()) return {};
  const std::vector<int> n = Numbers(text);
  // "12" gives {12, 12, 12, 12}.
  if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
  if (n.size() != 4) file.Fail(sprite, "data-border takes one number or 'left top right bottom' in whole pixels");
  return {n[0], n[1], n[2], n[3]};
}

}  // namespace

std::vector<SpriteSource> ReadSprites(const SvgFile& file, const ArtLibrary& library) {
  const std::string atlas = file.AtlasName();
  std::vector<SpriteSource> sprites;
  SvgExpander expander(library);
  for (const pugi::xml_node node : file.Root().children()) {
    // Comments and text are no elements, and the listed kinds only serve other shapes.
    if (node.type() != pugi::node_element || std::ranges::find(kNotSprites, node.name()) != kNotSprites.end()) continue;
    // Asked only once a sprite turns up, so that a file of shared shapes can do without an atlas.
    if (atlas.empty()) file.Fail(file.Root(), "a file with sprites needs data-atlas");
    if (!node.attribute("id")) file.Fail(node, "a top-level element is a sprite and needs an id");

    for (const Variables& row : RowsOf(file, node, library)) {
      // pugixml reads a missing attribute as empty text, which ReadBox and ReadBorder take as not
      // given.
      const auto text = [&](const char* name) { return ExpandText(node.attribute(name).value(), row, file, node); };
      // In the atlas "sea", the id "fish_$name" for the row named pinky becomes "sea/fish_pinky".
      sprites.push_back({.name = atlas + "/" + text("id"),
                         .origin = file.OriginOf(node),
                         .row = row.empty() ? "" : row.at("name"),
                         .markup = expander.Expand(file, node, row),
                         .box = ReadBox(text("data-box"), file, node),
                         .border = ReadBorder(text("data-border"), file, node)});
    }
  }
  return sprites;
}

}  // namespace bake::pictures
