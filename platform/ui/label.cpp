/*
 * Lays out a text, sizes the widget by it and paints it as a sprite. Sizing, links, the caret and
 * drawing all go through Layout(), which keeps one TextLayout until the text, style or room
 * changes. Draw keeps the painted picture in the same way and calls Repaint only when the layout
 * is new or the paint differs.
 */
#include "platform/ui/label.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/render/draw_list.h"
#include "platform/text/rich_text.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

constexpr Color kInk{0.282f, 0.165f, 0.078f, 1};
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.35f;  // of the font's size

// Lays the text out at smaller and smaller sizes until it is no taller than the room; a height of
// 0 or less is no limit. From size 40 it tries 37.6, then 35.3 and so on, and stops at the first
// size not above 14, returning that layout even if it is still too tall.
std::unique_ptr<TextLayout> ShrinkToFit(const std::string& text, TextStyle style, Vec2 room) {
  const float smallest = style.size * kSmallestShare;
  while (true) {
    auto layout = std::make_unique<TextLayout>(text, style, room.x);
    if (room.y <= 0 || layout->Size().y <= room.y || style.size <= smallest) return layout;
    style.size *= kShrinkStep;
  }
}

float ShareOf(TextAlign align) {
  if (align == TextAlign::Center) return 0.5f;
  return align == TextAlign::Left ? 0 : 1;
}

}  // namespace

Label::Label() : Graphic(kInk, false) {}

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _layout.reset();
}

Vec2 Label::Room() const {
  const Ref<Widget> widget = GetWidget();
  // A side that follows the content takes its limit from _maxSize, since the widget's size there
  // is itself derived from this label's and cannot also bound it.
  return {widget->WidthFollowsContent() ? _maxSize.x : widget->Width(),
          widget->HeightFollowsContent() ? _maxSize.y : widget->Height()};
}

const TextLayout& Label::Layout() const {
  const Vec2 room = Room();
  // The style is compared here, so its setters need not reset anything. The text is not, so
  // whatever changes _text must reset _layout, as SetText does.
  if (_layout && room == _layoutRoom && _style == _layoutStyle) return *_layout;

  _layout = ShrinkToFit(_text, _style, room);
  _layoutStyle = _style;
  _layoutRoom = room;
  // An empty picture makes the next Draw repaint, even when its paint settings are unchanged.
  _picture = {};
  if (_style.rich && _layout->MissingGlyphs() > 0) Log::Missing("glyph", _text);
  return *_layout;
}

// The top left corner of the text's box, in the object's space.
Vec2 Label::TextCorner() const {
  const Rect rect = GetWidget()->LocalRect();
  const Vec2 spare = rect.Size() - Layout().Size();
  const float share = ShareOf(_style.align);
  // A right-to-left text mirrors the share, so Left means the side where reading starts. A centred
  // text 200 wide in a widget 300 wide begins 100 * 0.5 = 50 from the left.
  return {rect.min.x + spare.x * (Layout().IsRightToLeft() ? 1 - share : share), rect.max.y - (_top ? 0 : spare.y / 2)};
}

int Label::LinkAt(Vec2 screen) const {
  const Vec2 point = GetWidget()->ScreenToLocal(screen) - TextCorner();
  // The layout measures y downwards from the top of the text, the object's space upwards.
  return Layout().LinkAt({point.x, -point.y});
}

Rect Label::EndCaret() const {
  const Rect caret = Layout().EndCaret();
  const Vec2 corner = TextCorner();
  // Turning y over swaps the edges: the caret's max.y, its lowest point in the layout, gives the
  // rectangle's min.y.
  return {corner + Vec2(caret.min.x, -caret.max.y), corner + Vec2(caret.max.x, -caret.min.y)};
}

void Label::Repaint(const TextPaint& paint) {
  const TextPicture picture = Layout().Paint(paint);
  _picture = Sprite(picture.texture, 1);
  _picturePaint = paint;
  _pictureMargin = static_cast<float>(picture.margin);
}

void Label::Draw(DrawList& list, const Rect&) {
  if (_text.empty()) return;
  const Vec2 corner = TextCorner();
  const float scale = GetInParents<Canvas>()->PixelScale();
  // The paint is opaque and the alpha is applied as a tint when the picture is drawn, so fading a
  // label does not repaint it.
  const TextPaint paint{GetColor().WithAlpha(1), _outline, _outlineWidth, scale};
  if (!_picture || paint != _picturePaint) Repaint(paint);

  // The picture has one texel for each screen pixel, and is crisp only when its corner lies on one.
  const Affine toScreen = GetWidget()->LocalToScreen();
  const Vec2 onScreen = toScreen.Apply(corner);
  const Vec2 snapped = toScreen.Inverse().Apply({std::round(onScreen.x), std::round(onScreen.y)});
  const Vec2 size = _picture.Size() / scale;
  // The margin and size are in texels and are divided by the scale. At scale 2 a margin of 4
  // starts the picture 2 canvas pixels left of and above the corner; the height is then taken off
  // because the corner is the top and `min` the bottom.
  const Vec2 min = snapped + Vec2(-_pictureMargin, _pictureMargin) / scale - Vec2(0, size.y);
  list.AddStretched(_picture, {min, min + size}, Color::White().WithAlpha(Alpha()));
}

void Label::Describe(Fields& fields) {
  fields("text", _text);
  fields("size", _style.size);
  Graphic::Describe(fields);
  fields("align", _style.align);
  fields("top", _top);
  fields("maxSize", _maxSize);
  fields("font", _style.font);
  fields("rich", _style.rich);
  fields("outline", _outline);
  fields("outlineWidth", _outlineWidth);
}

void Label::Inspect(ObjectReport& report) const { report.text = _style.rich ? RichText::Parse(_text).text : _text; }

}  // namespace platform
