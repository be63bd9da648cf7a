#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace platform {

// Left and right swap for a text that runs from right to left.
enum class TextAlign { Left, Center, Right };

struct TextStyle {
  // A name with "NotoSans" in it is that font; any other is the game's rounded one. Scripts that a font lacks fall
  // back by themselves. A name that ends in "Regular" is the lighter weight.
  std::string font = "pimloBold";
  float size = 32;
  TextAlign align = TextAlign::Center;
  bool rich = true;  // obey the tags of RichText

  bool operator==(const TextStyle&) const = default;
};

struct TextPaint {
  Color fill{1, 1, 1, 1};
  Color outline{0, 0, 0, 1};
  float outlineWidth = 0;
  float pixelsPerUnit = 1;

  bool operator==(const TextPaint&) const = default;
};

// The text's box starts `margin` pixels from the texture's top left corner.
struct TextPicture {
  Texture texture;
  int margin = 0;
};

// One text, shaped and broken into lines. Lengths are in the unit of the style's size, from the top left of the
// text's box with y down, and do not depend on the resolution it is painted at. The first one loads the fonts.
class TextLayout {
 public:
  // A `wrapWidth` of 0 breaks lines at line feeds only.
  TextLayout(std::string_view text, const TextStyle& style, float wrapWidth = 0);
  ~TextLayout();

  Vec2 Size() const;
  bool IsRightToLeft() const;
  int MissingGlyphs() const;

  // The addresses of the text's links, and the index of the one at a point or -1.
  const std::vector<std::string>& Links() const;
  int LinkAt(Vec2 point) const;

  // The upright line, without width, at which the next character would go.
  Rect EndCaret() const;

  TextPicture Paint(const TextPaint& paint) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace platform
