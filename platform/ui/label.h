// A text on a canvas, in any script, with the tags of RichText. Its widget takes the text's size; where the widget has
// a width of its own the text wraps, and where it has a height the text shrinks to fit. Not touchable by default.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace platform {

class Label : public Graphic {
 public:
  Label();

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  float FontSize() const { return _style.size; }
  void SetFontSize(float size) { _style.size = size; }
  const std::string& Font() const { return _style.font; }
  void SetFont(std::string font) { _style.font = std::move(font); }

  // Off for texts from outside the game: their tags are then shown as typed.
  void SetRich(bool rich) { _style.rich = rich; }

  // The addresses of the text's links, and the index of the one at a screen point or -1.
  const std::vector<std::string>& Links() const { return Layout().Links(); }
  int LinkAt(Vec2 screen) const;

  // Where the next typed character would go, in the object's space.
  Rect EndCaret() const;

  float PreferredWidth() const override { return _text.empty() ? 0 : Layout().Size().x; }
  float PreferredHeight() const override { return _text.empty() ? 0 : Layout().Size().y; }
  void Draw(DrawList& list, const Rect& rect) override;
  void Describe(Fields& fields) override;
  void Inspect(ObjectReport& report) const override;

 private:
  Vec2 Room() const;
  const TextLayout& Layout() const;
  Vec2 TextCorner() const;
  void Repaint(const TextPaint& paint);

  std::string _text;
  TextStyle _style;
  Vec2 _maxSize;  // limits a widget that follows the text; 0 is no limit
  bool _top = false;
  Color _outline;
  float _outlineWidth = 0;

  // Made when first needed, and again when what they were made for has changed.
  mutable std::unique_ptr<TextLayout> _layout;
  mutable TextStyle _layoutStyle;
  mutable Vec2 _layoutRoom;
  mutable Sprite _picture;
  TextPaint _picturePaint;
  float _pictureMargin = 0;
};

}  // namespace platform
