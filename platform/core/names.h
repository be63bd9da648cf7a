// The names of types and enumerators as they are spelt in the code, so that content needs no tables to use them.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {
namespace detail {

// Cuts the template argument out of "... [with T = a::b::Name]" and drops its scopes.
constexpr std::string_view LastNameIn(std::string_view signature) {
  signature.remove_suffix(1);
  return signature.substr(signature.find_last_of(": )") + 1);
}

template <class T>
constexpr auto NameOfType() {
  return LastNameIn(__PRETTY_FUNCTION__);
}

// Empty when no enumerator has this value: the compiler then prints a cast of a number.
template <auto kValue>
constexpr auto NameOfValue() {
  const std::string_view name = LastNameIn(__PRETTY_FUNCTION__);
  return name[0] <= '9' ? std::string_view{} : name;
}

inline constexpr int kLowestEnumerator = -1;
inline constexpr int kEnumeratorCount = 48;

template <class E, int... kIndex>
constexpr auto ListEnumerators(std::integer_sequence<int, kIndex...>) {
  return std::array{NameOfValue<static_cast<E>(kIndex + kLowestEnumerator)>()...};
}

template <class E>
inline constexpr auto kEnumerators = ListEnumerators<E>(std::make_integer_sequence<int, kEnumeratorCount>{});

}  // namespace detail

template <class T>
constexpr std::string_view TypeName() {
  return detail::NameOfType<T>();
}

// These two know the enumerators from -1 to 46 of an `enum class`.
template <class E>
constexpr std::string_view EnumName(E value) {
  const int index = static_cast<int>(value) - detail::kLowestEnumerator;
  return index >= 0 && index < detail::kEnumeratorCount ? detail::kEnumerators<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (int index = 0; index < detail::kEnumeratorCount && !name.empty(); ++index) {
    if (detail::kEnumerators<E>[index] == name) return static_cast<E>(index + detail::kLowestEnumerator);
  }
  return std::nullopt;
}

}  // namespace platform
