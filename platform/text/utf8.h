#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 everywhere; these count and cut them in characters instead of bytes.
namespace platform::Utf8 {

int Length(std::string_view text);

// The first `count` characters, or all of a shorter text.
std::string_view Left(std::string_view text, int count);

// True for an empty text and for one of white space only, in any script.
bool IsBlank(std::string_view text);

// The text with every byte that is not valid UTF-8 replaced by U+FFFD.
std::string MakeValid(std::string_view text);

}  // namespace platform::Utf8
