/*
 * Turns numbers into text and back, fills numbered gaps in patterns and splits text. Parsing and
 * gap filling share one strict parser, which refuses text that is not a number from end to end.
 */
#include "platform/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

template <class T>
std::string ShortestText(T number) {
  // The longest double takes 24 characters. to_chars adds no terminator, so its end pointer sets
  // the length.
  char buffer[32];
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr};
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12x" stops early and fails here; a number too big for T fails through the error code.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string ToText(float number) { return ShortestText(number); }
std::string ToText(double number) { return ShortestText(number); }

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
    const auto index =
        close == std::string_view::npos ? std::nullopt : ParseWhole<size_t>(pattern.substr(i + 1, close - i - 1));
    if (index && *index < arguments.size()) {
      text += arguments.begin()[*index];
      // Jumping past the gap means inserted text is not scanned for gaps itself. In "{a{0}" the
      // first brace fails as "a{0" and is copied, then {0} is still found.
      i = close;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<long long> ParseLong(std::string_view text) { return ParseWhole<long long>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto number = ParseWhole<float>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // The <= lets "a," end in an empty piece, and empty text give one empty piece.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace platform
