#include "platform/net/url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kHexBase = 16;

bool IsUnreserved(unsigned char c) {
  return (c < 0x80 && std::isalnum(c) != 0) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                         std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, kHexBase).ptr == &text[i + 1] + 2;
    if (escaped) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  constexpr std::string_view kSeparator = "://";
  const std::size_t schemeEnd = url.find(kSeparator);
  if (schemeEnd == std::string_view::npos) return false;

  std::string scheme(url.substr(0, schemeEnd));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string_view rest = url.substr(schemeEnd + kSeparator.size());
  const bool hasHost = !rest.empty() && rest.find_first_of("/\\?#:") != 0;
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  return (scheme == "http" || scheme == "https") && hasHost && std::none_of(url.begin(), url.end(), isBlankOrControl);
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      encoded += c;
    } else {
      encoded += {'%', kHexDigits[byte / kHexBase], kHexDigits[byte % kHexBase]};
    }
  }
  return encoded;
}

Form& Form::Add(std::string_view name, std::string_view value) {
  if (!_encoded.empty()) _encoded += '&';
  _encoded += PercentEncode(name) + '=' + PercentEncode(value);
  return *this;
}

std::string Form::Field(std::string_view encoded, std::string_view name) {
  const std::string start = PercentEncode(name) + '=';
  while (!encoded.empty()) {
    const std::string_view field = encoded.substr(0, encoded.find('&'));
    if (field.starts_with(start)) return PercentDecode(field.substr(start.size()));
    encoded.remove_prefix(std::min(field.size() + 1, encoded.size()));
  }
  return {};
}

}  // namespace platform
