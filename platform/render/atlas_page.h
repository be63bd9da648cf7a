// The baked form of sprites and of the pages that they lie on. The bake writes what the game reads here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/assets/data.h"
#include "platform/render/picture.h"

namespace platform {

// The kinds of their entries in the index of assets.
inline constexpr std::string_view kSpriteKind = "sprite";
inline constexpr std::string_view kPageKind = "page";
inline constexpr std::string_view kAtlasKind = "atlas";

// Where a sprite lies on its page and about its pivot. Design pixels, y up.
struct SpriteEntry {
  std::string page;
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, bottom = 0;
  std::array<int, 4> border{};  // left, top, right, bottom
  bool trimmed = false;         // then the page is clear round it; else its edge is repeated there
  bool opaque = false;

  // One line of text, which keeps the index of thousands of sprites small.
  std::string ToText() const;
  static SpriteEntry FromText(const std::string& text);
};

// A page on disk. Its pixels are read each time they are asked for and never kept.
class AtlasPage final : public Picture {
 public:
  // `entry` is {width, height, normal: file, double: file}, and must outlive the page.
  explicit AtlasPage(const Data& entry);

  bool HasDetails() const override { return true; }
  unsigned Revision() const override { return 0; }
  bool Read(Detail detail, std::span<Pixel> pixels) const override;
  // Unpacks a band at a time.
  bool ReadInBands(Detail detail, int rows, const Band& take) const override;

  // The bytes of a page's file. Flat art packs about as small as in a PNG, and unpacks several times faster.
  static std::string Pack(std::span<const Pixel> pixels);

 private:
  const Data& _entry;
};

}  // namespace platform
