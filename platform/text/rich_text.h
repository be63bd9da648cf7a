#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A text with its tags taken out: <b>, <i>, <u>, <size=20>, <color=#rrggbb> and <link="address">, each ended by its
// closing tag or by the end of the text. Anything else between angle brackets is ordinary text.
struct RichText {
  enum class Tag : uint8_t { Bold, Italic, Underline, Size, Color, Link };

  struct Span {
    Tag tag;
    std::string value;
    size_t begin = 0;  // bytes into `text`
    size_t end = 0;
  };

  static RichText Parse(std::string_view markup);

  std::string text;
  std::vector<Span> spans;  // in the order of their opening tags
};

}  // namespace platform
