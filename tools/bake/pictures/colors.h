#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bake::pictures {

// The outline that goes with a fill, as "#rrggbb"; nothing when `fill` is not a plain colour.
std::optional<std::string> InkOf(std::string_view fill);

// Replaces each ink(…), shade(…) and light(…) in `text`, innermost first. Nothing when one holds no colour.
std::optional<std::string> ExpandColors(std::string text);

// Whether `text` is "#rgb", "#rrggbb", "white" or "black".
bool IsPlainColor(std::string_view text);

}  // namespace bake::pictures
