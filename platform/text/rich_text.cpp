/*
 * Splits markup into plain text and spans in a single pass. Parse copies ordinary characters and
 * hands each bracketed piece to TakeTag, which opens a span at the current length of the text or
 * closes one there. Offsets therefore count bytes of the text without its tags. Tags may overlap,
 * since each kind is closed on its own.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

using Tag = RichText::Tag;

// Larger than any offset, so the min at the end of Parse turns it into the end of the text.
constexpr size_t kStillOpen = std::string::npos;
constexpr std::array<std::pair<std::string_view, Tag>, 6> kTags = {{{"b", Tag::Bold},
                                                                    {"i", Tag::Italic},
                                                                    {"u", Tag::Underline},
                                                                    {"size", Tag::Size},
                                                                    {"color", Tag::Color},
                                                                    {"link", Tag::Link}}};

std::string_view Unquote(std::string_view value) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

void Close(RichText& result, Tag tag) {
  // Searches backwards, so the latest open span of this kind closes: "<b>a<b>b</b>c" ends the
  // inner span at 2 and leaves the outer one to run to 3. A closing tag without an open one is
  // dropped from the text.
  const auto open = std::find_if(result.spans.rbegin(), result.spans.rend(), [tag](const RichText::Span& span) {
    return span.tag == tag && span.end == kStillOpen;
  });
  if (open != result.spans.rend()) open->end = result.text.size();
}

// `inside` is what stands between the angle brackets. False when it is no tag of ours.
bool TakeTag(RichText& result, std::string_view inside) {
  const bool closes = inside.starts_with('/');
  if (closes) inside.remove_prefix(1);
  const size_t equals = inside.find('=');
  // Without an equals sign the position is npos, and the whole piece is the name.
  const std::string_view name = inside.substr(0, equals);
  const auto* known = std::find_if(kTags.begin(), kTags.end(), [name](const auto& tag) { return tag.first == name; });
  if (known == kTags.end()) return false;

  if (closes) {
    Close(result, known->second);
  } else {
    const std::string_view value = equals == std::string_view::npos ? "" : Unquote(inside.substr(equals + 1));
    result.spans.push_back({known->second, std::string(value), result.text.size(), kStillOpen});
  }
  return true;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  RichText result;
  for (size_t at = 0; at < markup.size(); ++at) {
    // A second "<" before any ">" makes the first one ordinary text: "1 <2 <b>x</b>" gives "1 <2
    // x" with bold from byte 5 to 6.
    const size_t close = markup[at] == '<' ? markup.find_first_of("<>", at + 1) : std::string_view::npos;
    if (close != std::string_view::npos && markup[close] == '>' &&
        TakeTag(result, markup.substr(at + 1, close - at - 1))) {
      // Stops on the closing bracket, and the loop's own step moves past it.
      at = close;
    } else {
      result.text += markup[at];
    }
  }
  for (Span& span : result.spans) span.end = std::min(span.end, result.text.size());
  return result;
}

}  // namespace platform
