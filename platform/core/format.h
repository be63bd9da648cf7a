// Text with numbered gaps: Format("gunk_2_{0}_cough", child).
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline std::string ToText(std::string_view text) { return std::string(text); }
std::string ToText(float number);  // the shortest text that reads back as the same number
std::string ToText(double number);

template <std::integral T>
std::string ToText(T number) {
  if constexpr (std::same_as<T, bool>) {
    return number ? "true" : "false";
  } else {
    return std::to_string(number);
  }
}

// Replaces {0}, {1}, ... Any other brace, and a number without an argument, stays as it is.
std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatTexts(pattern, {ToText(arguments)...});
}

// The whole text must be the number, in range and finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace platform
