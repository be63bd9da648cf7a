/*
 * Lays out a text with Pango, measures it and paints it into a texture with Cairo. The constructor
 * does all the layout work: it limits and parses the text, turns spans into attributes and stores
 * the resulting box. The other methods only read that state. Points given and returned are
 * relative to the top left of the box, while Pango's own coordinates are not, so each method
 * converts between the two.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/service.h"
#include "platform/text/fonts.h"
#include "platform/text/rich_text.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

using Tag = RichText::Tag;

constexpr int kMostCharacters = 4000;  // texts also come from the network
constexpr float kLargestFontSize = 400;
constexpr float kLineHeight = 1.3f;  // of the font's size, the same in every script
constexpr float kOverhang = 0.3f;    // of the font's size: how far a glyph may reach out of the text's box
constexpr const char* kLinkColor = "#2b86d9";

float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }
// Rounds up, so that a wrap width does not become a fraction too narrow for the text it was
// measured from.
int ToPango(float length) { return static_cast<int>(std::ceil(length * PANGO_SCALE)); }

PangoAttribute* NewForeground(const char* name) {
  PangoColor color;
  guint16 alpha = 0;
  // A color that does not parse gives null, which Add ignores, so the text keeps its color. An
  // alpha part is read but not used.
  if (!pango_color_parse_with_alpha(&color, &alpha, name)) return nullptr;
  return pango_attr_foreground_new(color.red, color.green, color.blue);
}

void Add(PangoAttrList* list, PangoAttribute* attribute, const RichText::Span& span) {
  if (attribute == nullptr) return;
  attribute->start_index = static_cast<guint>(span.begin);
  attribute->end_index = static_cast<guint>(span.end);
  // The list takes ownership of the attribute. It goes after those with the same start, so a later
  // one overrides an earlier one of its kind.
  pango_attr_list_insert(list, attribute);
}

void AddSize(PangoAttrList* list, float size, const RichText::Span& span) {
  // Written as a negation so that NaN is refused too. A value that is no number reads as 0 and is
  // also refused.
  if (!(size > 0 && size <= kLargestFontSize)) return;
  Add(list, pango_attr_size_new_absolute(ToPango(size)), span);
  // The line height has to follow the size: a span of 40 gets lines of 52, whatever the style's
  // own size.
  Add(list, pango_attr_line_height_new_absolute(ToPango(size * kLineHeight)), span);
}

void AddSpan(PangoAttrList* list, const RichText::Span& span) {
  switch (span.tag) {
    case Tag::Bold: return Add(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), span);
    case Tag::Italic: return Add(list, pango_attr_style_new(PANGO_STYLE_ITALIC), span);
    case Tag::Size: return AddSize(list, std::strtof(span.value.c_str(), nullptr), span);
    case Tag::Color: return Add(list, NewForeground(span.value.c_str()), span);
    // A link is colored and then falls through to be underlined as well.
    case Tag::Link: Add(list, NewForeground(kLinkColor), span); [[fallthrough]];
    case Tag::Underline: return Add(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), span);
  }
}

// Chinese and Japanese share characters but draw some differently; Japanese is the one with kana.
PangoLanguage* LanguageOf(const std::string& text) {
  const char* language = "en";
  for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
    if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA) {
      // Kana settles it at once, even after Han characters, whereas Han alone has to wait for the
      // rest of the text because kana may still follow.
      return pango_language_from_string("ja");
    }
    if (script == G_UNICODE_SCRIPT_HAN) language = "zh-cn";
  }
  return pango_language_from_string(language);
}

void SetText(PangoLayout* layout, const RichText& text, float size) {
  PangoAttrList* list = pango_attr_list_new();
  pango_attr_list_insert(list, pango_attr_language_new(LanguageOf(text.text)));
  pango_attr_list_insert(list, pango_attr_insert_hyphens_new(FALSE));
  // Covers the whole text and goes in before the spans, so that a size span can override it with
  // its own line height.
  pango_attr_list_insert(list, pango_attr_line_height_new_absolute(ToPango(size * kLineHeight)));
  for (const RichText::Span& span : text.spans) AddSpan(list, span);
  pango_layout_set_text(layout, text.text.c_str(), -1);
  pango_layout_set_attributes(layout, list);
  // The layout holds its own reference to the list by now.
  pango_attr_list_unref(list);
}

void SetSource(cairo_t* cairo, Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

Texture ToTexture(cairo_surface_t* surface, int width, int height) {
  // Cairo may still hold back drawing, so it has to be flushed before the pixels are read
  // directly.
  cairo_surface_flush(surface);
  const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  // A surface that could not be created has no pixels, and gives an empty texture.
  if (words == nullptr) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
  // Cairo packs a pixel into one native 32-bit word with alpha on top, so shifting works in either
  // byte order: 0x80402010 becomes the bytes 40 20 10 80. Rows of this format have no padding, so
  // one pointer runs through them all. The colors are already multiplied by alpha.
  for (size_t i = 0; i < bytes.size(); i += 4, ++words) {
    bytes[i] = static_cast<uint8_t>(*words >> 16);
    bytes[i + 1] = static_cast<uint8_t>(*words >> 8);
    bytes[i + 2] = static_cast<uint8_t>(*words);
    bytes[i + 3] = static_cast<uint8_t>(*words >> 24);
  }
  return Texture::FromPremultiplied(bytes, width, height);
}

}  // namespace

struct TextLayout::State {
  GHandle<PangoLayout> layout;
  RichText text;
  std::vector<std::string> links;
  // In Pango units and with Pango's own origin, which need not be 0: centered text that is
  // narrower than its wrap width starts further in.
  PangoRectangle box{};
  float fontSize = 0;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth)
    : _state(std::make_unique<State>()) {
  // The cut comes before parsing, so tags count toward the limit as well.
  const std::string valid = Utf8::MakeValid(Utf8::Left(text, kMostCharacters));
  _state->text = style.rich ? RichText::Parse(valid) : RichText{valid, {}};
  _state->fontSize = style.size;
  for (const RichText::Span& span : _state->text.spans) {
    // Keeps the order of the link spans, on which the index from LinkAt depends.
    if (span.tag == Tag::Link) _state->links.push_back(span.value);
  }
  _state->layout = Service<Fonts>().NewLayout(style);
  // Without a width Pango breaks only at the line breaks in the text.
  if (wrapWidth > 0) pango_layout_set_width(_state->layout.get(), ToPango(wrapWidth));
  SetText(_state->layout.get(), _state->text, style.size);
  // Has to come after the width, text and attributes, which all change the box. This is the
  // logical box, made of line heights and advances, so ink may reach outside it.
  pango_layout_get_extents(_state->layout.get(), nullptr, &_state->box);
}

TextLayout::~TextLayout() = default;

Vec2 TextLayout::Size() const { return {FromPango(_state->box.width), FromPango(_state->box.height)}; }

bool TextLayout::IsRightToLeft() const {
  return pango_layout_get_line_readonly(_state->layout.get(), 0)->resolved_dir == PANGO_DIRECTION_RTL;
}

int TextLayout::MissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(_state->layout.get()); }

const std::vector<std::string>& TextLayout::Links() const { return _state->links; }

int TextLayout::LinkAt(Vec2 point) const {
  int byte = 0;
  int trailing = 0;
  // Adds the box's origin to get from a point in the box to Pango's coordinates.
  const int x = ToPango(point.x) + _state->box.x;
  const int y = ToPango(point.y) + _state->box.y;
  // False when the point is beside or beyond the text, so the nearest character does not count as
  // hit.
  if (!pango_layout_xy_to_index(_state->layout.get(), x, y, &byte, &trailing)) return -1;

  int link = 0;
  for (const RichText::Span& span : _state->text.spans) {
    if (span.tag != Tag::Link) continue;
    // The byte is the start of the character that was hit, so a span's end is excluded. The count
    // covers links only and matches the index into Links.
    if (span.begin <= static_cast<size_t>(byte) && static_cast<size_t>(byte) < span.end) return link;
    ++link;
  }
  return -1;
}

Rect TextLayout::EndCaret() const {
  PangoRectangle caret{};
  // The index just past the last byte is where the next character would go.
  pango_layout_get_cursor_pos(_state->layout.get(), static_cast<int>(_state->text.text.size()), &caret, nullptr);
  const Vec2 top{FromPango(caret.x - _state->box.x), FromPango(caret.y - _state->box.y)};
  return {top, {top.x, top.y + FromPango(caret.height)}};
}

TextPicture TextLayout::Paint(const TextPaint& paint) const {
  const float scale = paint.pixelsPerUnit;
  // Whole pixels, so the text's box starts on a pixel edge. A font size of 21 with an outline of 2
  // at scale 2 gives 16.6, so 17.
  const float margin = std::ceil((_state->fontSize * kOverhang + paint.outlineWidth) * scale);
  const auto side = [&](float length) {
    // A length of 100 at scale 2 with a margin of 17 gives 234 pixels. The limits keep a side at 1
    // or more and within the largest texture; what lies beyond that is cut off.
    return static_cast<int>(std::clamp(std::ceil(length * scale) + 2 * margin, 1.0f, float{Texture::kMaxSide}));
  };
  const int width = side(Size().x);
  const int height = side(Size().y);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  // The order matters: the margin is in pixels and so comes before the scale, while the box's
  // origin is in text units and comes after it.
  cairo_translate(cairo, margin, margin);
  cairo_scale(cairo, scale, scale);
  cairo_translate(cairo, -FromPango(_state->box.x), -FromPango(_state->box.y));
  if (paint.outlineWidth > 0) {
    pango_cairo_layout_path(cairo, _state->layout.get());
    SetSource(cairo, paint.outline);
    // A stroke lies half on each side of the glyph's edge, so twice the width leaves the wanted
    // part outside. The fill is painted later and covers the inner half.
    cairo_set_line_width(cairo, 2 * paint.outlineWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  SetSource(cairo, paint.fill);
  // Pango draws from the current point, so it is set to the layout's origin.
  cairo_move_to(cairo, 0, 0);
  pango_cairo_show_layout(cairo, _state->layout.get());
  // Copies the pixels out, which has to happen before the surface that owns them is destroyed.
  const Texture texture = ToTexture(surface, width, height);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return {texture, static_cast<int>(margin)};
}

}  // namespace platform
