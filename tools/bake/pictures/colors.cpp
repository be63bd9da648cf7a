/*
 * Derives outline, shadow and highlight colours from a fill. Parse turns text into hue, saturation
 * and lightness, a tone changes these, and Print writes "#rrggbb" again. InkOf does this for one
 * colour, ExpandColors for the calls inside a longer text. Where a plain colour is needed and not
 * found, the answer is nullopt, not an exception.
 */
#include "tools/bake/pictures/colors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace bake::pictures {
namespace {

// Each 0..1.
struct Hsl {
  float hue = 0;
  float saturation = 0;
  float lightness = 0;
};

constexpr float kGreyBelow = 0.06f;
// Greys darken towards a soft violet, which looks warmer than black.
constexpr float kGreyHue = 0.7f;

std::optional<Hsl> Parse(std::string_view text) {
  if (text == "white") return Hsl{0, 0, 1};
  if (text == "black") return Hsl{};
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
  // 4 / 3 is 1 and 7 / 3 is 2: the digits per channel.
  const std::size_t digits = text.size() / 3;
  std::array<float, 3> rgb{};
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    const char* first = text.data() + 1 + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    rgb[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  const auto [r, g, b] = rgb;
  const auto [low, high] = std::minmax({r, g, b});
  const float chroma = high - low;
  const float lightness = (high + low) / 2;
  // Grey has no hue, and for black and white the saturation below would divide by zero.
  if (chroma == 0) return Hsl{0, 0, lightness};
  // Hue in sixths of the circle. Later tests win, so a tie goes to red. Red's 6 keeps the value
  // positive, and fmod takes the full turn off: "#ff8000" gives 6.5, then 0.084.
  float sixth = (r - g) / chroma + 4;
  if (high == g) sixth = (b - r) / chroma + 2;
  if (high == r) sixth = (g - b) / chroma + 6;
  return Hsl{std::fmod(sixth / 6, 1.0f), chroma / (1 - std::abs(2 * lightness - 1)), lightness};
}

std::string Print(Hsl color) {
  // Ink can push saturation past 1, hence the limit; the tones keep lightness within 0..1.
  const float reach = std::min(color.saturation, 1.0f) * std::min(color.lightness, 1 - color.lightness);
  const auto channel = [&](float offset) {
    const float k = std::fmod(offset + color.hue * 12, 12.0f);
    return std::lround(255 * (color.lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0f, 1.0f)));
  };
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%06lx", (channel(0) << 16 | channel(8) << 8 | channel(4)) & 0xffffff);
  return text.data();
}

Hsl Ink(Hsl fill) {
  if (fill.saturation < kGreyBelow) return {kGreyHue, 0.13f, fill.lightness * 0.42f};
  const bool pale = fill.lightness > 0.7f;
  return {fill.hue, fill.saturation * (pale ? 0.75f : 1.05f), fill.lightness * (fill.lightness < 0.3f ? 0.7f : 0.62f)};
}

Hsl Shade(Hsl fill) {
  if (fill.saturation < kGreyBelow) return {kGreyHue, 0.18f, fill.lightness * 0.9f};
  return {fill.hue, fill.saturation * 0.88f, fill.lightness * 0.89f};
}

// Goes 40% of the way to white: 0.5 becomes 0.7, and white stays white.
Hsl Light(Hsl fill) { return {fill.hue, fill.saturation, fill.lightness + (1 - fill.lightness) * 0.4f}; }

struct Tone {
  std::string_view opening;
  Hsl (*apply)(Hsl);
};
constexpr std::array kTones{Tone{"ink(", Ink}, Tone{"shade(", Shade}, Tone{"light(", Light}};

}  // namespace

bool IsPlainColor(std::string_view text) { return Parse(text).has_value(); }

std::optional<std::string> InkOf(std::string_view fill) {
  const auto color = Parse(fill);
  return color ? std::optional(Print(Ink(*color))) : std::nullopt;
}

std::optional<std::string> ExpandColors(std::string text) {
  // From the right, so that a nested call is done before the one that holds it.
  for (std::size_t at = text.rfind('('); at != std::string::npos && at > 0; at = text.rfind('(', at - 1)) {
    const std::string_view head = std::string_view(text).substr(0, at + 1);
    const auto* tone = std::ranges::find_if(kTones, [&](const Tone& t) { return head.ends_with(t.opening); });
    // Other brackets, such as those of url(…), stay as they are.
    if (tone == kTones.end()) continue;
    // Tones further in are already replaced, so the first ')' closes this one: ink(light(#000)) is
    // ink(#666666) by now.
    const std::size_t close = text.find(')', at);
    if (close == std::string::npos) return std::nullopt;
    const auto color = Parse(std::string_view(text).substr(at + 1, close - at - 1));
    if (!color) return std::nullopt;
    const std::size_t start = at + 1 - tone->opening.size();
    text.replace(start, close + 1 - start, Print(tone->apply(*color)));
  }
  return text;
}

}  // namespace bake::pictures
