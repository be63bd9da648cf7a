/*
 * Draws small SVG snippets through the sprite reader and the rasterizer and checks pixels, boxes
 * and error messages, then tries the page packer alone with random sizes. Draw builds a fresh
 * library from a palette, a scenery file and the snippet as a.svg, and returns the rasters by
 * sprite name. At then looks up a pixel in one of them by SVG coordinates.
 */
#include "platform/core/random.h"
#include "tests/support/picture_test.h"
#include "tools/bake/files.h"
#include "tools/bake/pictures/colors.h"
#include "tools/bake/pictures/page_packer.h"
#include "tools/bake/pictures/rasterizer.h"

namespace tests {
namespace {

using namespace bake::pictures;
using testing::HasSubstr;

// `body` begins on line 2 of a.svg.
std::map<std::string, Raster> Draw(const std::string& body) {
  ArtLibrary library;
  library.AddPalettes(bake::ParseYaml(R"(kids: {ann: {top: "#00f", top_2: "#f00"}, bo: {top: "#0f0"}})", "p.yaml"));
  library.files.emplace_back("shared/scenery.svg", R"svg(<svg><defs>
      <linearGradient id="paint"><stop stop-color="$leaf"/></linearGradient>
      <rect id="tree" data-with="leaf: #00f" width="10" height="10" fill="url(#paint)"/></defs></svg>)svg");
  const SvgFile& file = library.files.emplace_back("a.svg", "<svg data-atlas='a'>\n" + body + "</svg>");
  std::map<std::string, Raster> rasters;
  for (const SpriteSource& sprite : ReadSprites(file, library)) rasters[sprite.name] = Rasterize(sprite);
  return rasters;
}

// At a point of the SVG.
Pixel At(const Raster& raster, int x, int y) {
  // SVG counts y downwards while the bitmap has its bottom row first, so y is flipped. The top
  // edge, y = box.y, gives the last row, height * kRasterScale - 1. A y of box.y + box.height
  // would give row -1, so it must stay below that.
  return raster.bitmap.At((x - raster.box.x) * kRasterScale, (raster.box.y + raster.box.height - y) * kRasterScale - 1);
}

TEST(Pictures, ASpriteIsTrimmedAboutItsPivotWithAnOutlineInItsOwnTone) {
  const Raster raster = Draw(R"svg(<g id="s" transform="translate(500 500)" stroke="ink" fill="#f00">
      <rect x="10" y="-40" width="20" height="30"/><rect x="40" y="-40" width="20" height="30" fill="#00f"/></g>)svg")
                            .at("a/s");
  // The two shapes span x 10 to 60 and y -40 to -10, and the outline adds 2 on each side: 8 to 62
  // and -42 to -8. The translation does not show in the box, which is relative to the pivot.
  EXPECT_EQ(std::tuple(raster.box.x, raster.box.y, raster.box.width, raster.box.height), std::tuple(8, -42, 54, 34));
  EXPECT_EQ(At(raster, 20, -25), kRed);
  // x = 10 and x = 40 are the left edges of the two shapes, where the outline is a darker tone of
  // each one's fill.
  EXPECT_THAT(At(raster, 10, -25), IsNearRgb(158, 0, 0));
  EXPECT_THAT(At(raster, 40, -25), IsNearRgb(0, 0, 158));
  EXPECT_EQ(ExpandColors("ink(light(#f00))"), InkOf(*ExpandColors("light(#f00)")));
}

TEST(Pictures, PalettesVariablesAndOtherFilesAreDrawnIn) {
  const auto rasters = Draw(R"svg(
      <clipPath id="left"><use href="scenery.svg#tree" x="-5"/></clipPath>
      <rect id="$name_arm" data-each="kids: ann" width="9" height="9" fill="$top_2"/>
      <g id="cut" clip-path="url(#left)"><use href="scenery.svg#tree"/></g>
      <g id="wood" data-box="0 0 20 10">
        <use href="scenery.svg#tree"/><use href="shared/scenery.svg#tree" x="10" data-with="leaf: #f00"/></g>)svg");
  // The clip path is no sprite and data-each picks only ann, which leaves ann_arm, cut and wood.
  // The red of ann_arm shows that $top_2 is taken as one name and not as $top, which is blue.
  EXPECT_EQ(rasters.size(), 3);
  EXPECT_EQ(At(rasters.at("a/ann_arm"), 4, 4), kRed);
  // The tree covers x 0 to 10 and the clip, the same tree moved by -5, covers -5 to 5, so a width
  // of 5 remains.
  EXPECT_EQ(rasters.at("a/cut").box.width, 5);
  EXPECT_EQ(At(rasters.at("a/wood"), 5, 5), kBlue);
  EXPECT_EQ(At(rasters.at("a/wood"), 15, 5), kRed);
  EXPECT_TRUE(rasters.at("a/wood").opaque);
}

TEST(Pictures, MistakesAreNamedWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<g id='s'>\n</rect>", "mismatch"},
      {"\n<g/>", "needs an id"},
      {"\n<g id='s'/>", "shows nothing"},
      {"\n<g id='s' data-each='pets'/>", "no palette 'pets'"},
      {"\n<g id='s' data-each='kids: cy'/>", "has no 'cy'"},
      {"\n<g id='s' data-box='0 0 5'/>", "data-box takes"},
      {"\n<g id='s' data-box='0 0 9000 5'/>", "no side may pass"},
      {"\n<circle id='s' r='5' data-border='6'/>", "smaller than its border"},
      {"<g id='s'>\n<use href='#ghost'/></g>", "no '#ghost'"},
      {"<g id='s'>\n<use href='ghost.svg#tree'/></g>", "no file"},
      {"\n<g id='s'><use href='#s'/></g>", "uses itself"},
      {"<g id='s'>\n<circle r='5' fill='$hair'/></g>", "unknown variable"},
      {"<g id='s'>\n<circle r='5' fill='#12345'/></g>", "not a colour"},
      {"<g id='s'>\n<circle r='5' fill='ink(none)'/></g>", "take a colour"},
      {"<g id='s'>\n<path d='M0 0L5 5Q1 2 3Z'/></g>", "path data"},
  };
  for (const auto& [body, message] : cases) {
    const auto draw = [text = body] { Draw(text); };
    EXPECT_THAT(draw, testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("a.svg:3:"), HasSubstr(message))));
  }
}

TEST(Pictures, PackedRectanglesStayOnTheirPageAndApart) {
  RandomStream random;
  PagePacker packer;
  std::vector<std::pair<int, Rect>> placed;
  for (int i = 0; i < 300; ++i) {
    const int width = random.Range(2, i % 20 == 0 ? 1500 : 200);
    const int height = random.Range(2, i % 30 == 0 ? 900 : 200);
    const PagePacker::Place place = packer.Add(width, height);
    // The maximum is the last pixel covered: a width of 10 at x 0 ends at 9, so a neighbour that
    // starts at 10 shares no point with it.
    const Rect rect{Vec2(place.x, place.y), Vec2(place.x + width - 1, place.y + height - 1)};
    EXPECT_LT(rect.max.x, packer.Pages()[place.page].width);
    EXPECT_LT(rect.max.y, packer.Pages()[place.page].height);
    for (const auto& [page, other] : placed) ASSERT_FALSE(page == place.page && rect.Overlaps(other));
    placed.emplace_back(place.page, rect);
  }
}

}  // namespace
}  // namespace tests
