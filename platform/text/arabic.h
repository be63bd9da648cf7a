#pragma once

#include <string>
#include <string_view>

namespace platform {

// Replaces Arabic letters by their joined forms. The text stays in reading order, since a label orders and wraps it
// by itself; other scripts and tags pass through, and shaping twice changes nothing.
std::string ShapeArabic(std::string_view text, bool keepVowelMarks = false, bool useEasternDigits = false);

}  // namespace platform
