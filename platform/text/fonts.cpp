/*
 * Sets up one Pango font map and context, and makes text layouts from them. The rendering options
 * are set once on the context, so every layout made by NewLayout measures and draws by the same
 * rules. The caller owns each layout, and adds the text and the width itself.
 */
#include "platform/text/fonts.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig loses a few hundred bytes of its own, once, while it reads its configuration.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }  // NOLINT
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }        // NOLINT
#endif

namespace platform {
namespace {

// Pango tries the families in order, so the later ones supply the characters that the first lacks.
constexpr const char* kRoundedFamilies = "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans CJK JP";
constexpr const char* kPlainFamilies = "Noto Sans,Noto Sans Arabic,Noto Sans CJK JP";

PangoAlignment ToPango(TextAlign align) {
  if (align == TextAlign::Center) return PANGO_ALIGN_CENTER;
  return align == TextAlign::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

}  // namespace

// The context is made from the map, so _map has to stay declared before _context.
Fonts::Fonts() : _map(pango_cairo_font_map_new()), _context(pango_font_map_create_context(_map.get())) {
  // Without hinting and rounding a text has the same shape at every window size.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(_context.get(), options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(_context.get(), FALSE);
}

GHandle<PangoLayout> Fonts::NewLayout(const TextStyle& style) const {
  const bool plain = style.font.find("NotoSans") != std::string::npos;
  PangoFontDescription* font = pango_font_description_new();
  // The static variant keeps the pointer without copying, which works because both lists are
  // constants that last as long as the program.
  pango_font_description_set_family_static(font, plain ? kPlainFamilies : kRoundedFamilies);
  // Only a font name that ends in "Regular" gets the medium weight; every other name is bold.
  pango_font_description_set_weight(font, style.font.ends_with("Regular") ? PANGO_WEIGHT_MEDIUM : PANGO_WEIGHT_BOLD);
  // An absolute size is in layout units, not points, so it does not depend on the screen's
  // resolution. Pango counts 1024 to the unit, so 20 becomes 20480.
  pango_font_description_set_absolute_size(font, static_cast<double>(style.size) * PANGO_SCALE);

  GHandle<PangoLayout> layout(pango_layout_new(_context.get()));
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  pango_layout_set_alignment(layout.get(), ToPango(style.align));
  // Breaks between words where it can, and inside a word that is wider than the line by itself.
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  return layout;
}

}  // namespace platform
