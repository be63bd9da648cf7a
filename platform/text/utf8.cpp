/*
 * Counts and cuts UTF-8 text by its lead bytes, without decoding it; the blank test repairs its
 * text first, because GLib's decoding calls need valid input.
 */
#include "platform/text/utf8.h"

#include <glib.h>

#include <algorithm>

namespace platform::Utf8 {
namespace {

// Continuation bytes have the form 10xxxxxx, so the two bytes C3 A9 count as one character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

int Length(std::string_view text) { return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter)); }

std::string_view Left(std::string_view text, int count) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Cuts before a lead byte, so no character is split.
    if (StartsCharacter(text[i]) && count-- <= 0) return text.substr(0, i);
  }
  return text;
}

bool IsBlank(std::string_view text) {
  const std::string valid = MakeValid(text);
  for (const char* at = valid.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    if (!g_unichar_isspace(g_utf8_get_char(at))) return false;
  }
  return true;
}

std::string MakeValid(std::string_view text) {
  if (text.empty()) return {};
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result = valid;
  g_free(valid);
  return result;
}

}  // namespace platform::Utf8
