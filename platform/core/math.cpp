/*
 * Holds the parts of the vector, colour, box and matrix maths that need the standard library or
 * more than a line. Rotation goes through Affine::Compose, so vectors and matrices turn the same
 * way. Colour names are looked up as hex texts and then take the same path as hex input.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},  {"brown", "#a52a2a"},   {"clear", "#00000000"}, {"cyan", "#00ffff"},
    {"green", "#008000"}, {"grey", "#808080"},  {"magenta", "#ff00ff"}, {"orange", "#ffa500"},  {"purple", "#800080"},
    {"red", "#ff0000"},   {"white", "#ffffff"}, {"yellow", "#ffff00"},
};

std::optional<Color> ParseHex(std::string_view digits) {
  // Up to four digits are one per channel, more are two. Lengths such as 5 or 7 then fit neither
  // three nor four channels and are refused.
  const size_t width = digits.size() > 4 ? 2 : 1;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
  // Alpha stays 1 when only three channels are given.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // Both widths reach the same scale: "8" gives 8/15, equal to "88" as 136/255.
    channels[i] = static_cast<float>(value) / (width == 2 ? 255.f : 15.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

float Vec2::Length() const { return std::sqrt(x * x + y * y); }
float Vec2::Angle() const { return std::atan2(y, x) / kDegreesToRadians; }
Vec2 Vec2::Rotated(float degrees) const { return Affine::Compose({}, degrees, {1, 1}).ApplyToVector(*this); }

Vec2 Vec2::Normalized() const {
  const float length = Length();
  return length > 0 ? *this / length : Vec2{};
}

float Vec3::Length() const { return std::sqrt(x * x + y * y + z * z); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = Distance(from, to);
  // The zero test guards the division when the step is negative and the two points coincide.
  return distance <= step || distance == 0 ? to : Lerp(from, to, step / distance);
}

// The remainder is taken from the nearest multiple of 360, so 270 becomes -90; 180 stays 180,
// while 540 becomes -180.
float WrapAngle(float degrees) { return std::remainder(degrees, 360.f); }

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  // Taking unsigned char matters, as tolower is undefined for negative values other than EOF.
  const auto sameLetter = [](unsigned char given, unsigned char known) { return std::tolower(given) == known; };
  for (const auto& [name, hex] : kNamedColors) {
    // Each table value starts with '#', so this call goes straight to ParseHex and recurses no
    // further.
    if (std::equal(text.begin(), text.end(), name.begin(), name.end(), sameLetter)) return Parse(hex);
  }
  return std::nullopt;
}

Rect Rect::Including(Vec2 point) const {
  return {{std::min(min.x, point.x), std::min(min.y, point.y)}, {std::max(max.x, point.x), std::max(max.y, point.y)}};
}

Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(degrees * kDegreesToRadians);
  const float cosine = std::cos(degrees * kDegreesToRadians);
  // At 90 degrees with scale {2, 1} the x axis becomes about {0, 2} and the y axis about {-1, 0}.
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::BoundsOf(const Rect& box) const {
  // Starting from a real corner keeps the point (0, 0) out of the result. All four corners are
  // needed, since after a rotation any of them may be outermost.
  const Vec2 first = Apply(box.min);
  return Rect{first, first}
      .Including(Apply(box.max))
      .Including(Apply({box.min.x, box.max.y}))
      .Including(Apply({box.max.x, box.min.y}));
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Also turns away subnormal, infinite and NaN determinants, which would spoil the divisions
  // below.
  if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Chosen so that the old origin maps back to zero: with scale 2 and origin {4, 0} it is {-2, 0}.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace platform
