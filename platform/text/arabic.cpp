/*
 * Shapes Arabic text with FriBidi on an array of code points. ShapeArabic repairs and decodes the
 * UTF-8, drops vowel marks and swaps digits if asked, then joins the letters and encodes the
 * result. Marks have to go before joining, because the shaped letters are chosen from the
 * characters that are left.
 */
#include "platform/text/arabic.h"

#include <fribidi.h>

#include <vector>

#include "platform/text/utf8.h"

namespace platform {
namespace {

using Characters = std::vector<FriBidiChar>;

constexpr FriBidiChar kFirstVowelMark = 0x064B;
constexpr FriBidiChar kLastVowelMark = 0x0652;
constexpr FriBidiChar kEasternZero = 0x0660;
constexpr size_t kMostBytesPerCharacter = 4;

FriBidiStrIndex Count(const Characters& characters) { return static_cast<FriBidiStrIndex>(characters.size()); }

Characters Decode(const std::string& text) {
  // A character takes at least one byte, so the byte count is always room enough; the array is
  // then cut to the real count.
  Characters characters(text.size());
  const auto count =
      fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(), Count(characters), characters.data());
  characters.resize(static_cast<size_t>(count));
  return characters;
}

std::string Encode(const Characters& characters) {
  // The extra byte is for the terminating zero that FriBidi writes after the text.
  std::string text(characters.size() * kMostBytesPerCharacter + 1, '\0');
  const auto size =
      fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, characters.data(), Count(characters), text.data());
  text.resize(static_cast<size_t>(size));
  return text;
}

void UseEasternDigits(Characters& characters) {
  bool inTag = false;
  for (FriBidiChar& character : characters) {
    // Digits between angle brackets stay ASCII so that tags keep their values: in "<size=20>5"
    // only the 5 changes, from 0x35 to 0x0665. A "<" that is never closed protects the rest of the
    // text.
    if (character == '<' || character == '>') inTag = character == '<';
    if (!inTag && character >= '0' && character <= '9') character += kEasternZero - '0';
  }
}

void Join(Characters& characters) {
  const FriBidiStrIndex count = Count(characters);
  std::vector<FriBidiCharType> types(characters.size());
  std::vector<FriBidiArabicProp> joining(characters.size());
  // Joining only asks whether neighbours run the same way, so one right-to-left level serves every paragraph.
  const std::vector<FriBidiLevel> levels(characters.size(), 1);
  fribidi_get_bidi_types(characters.data(), count, types.data());
  fribidi_get_joining_types(characters.data(), count, joining.data());
  // Turns each letter's joining type into the form it takes beside its neighbours, in place. The
  // shaping call below needs that result, so the order is fixed.
  fribidi_join_arabic(types.data(), count, levels.data(), joining.data());
  fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, levels.data(), count, joining.data(), characters.data());
  std::erase(characters, FriBidiChar{FRIBIDI_CHAR_FILL});  // left where two letters became one ligature
}

}  // namespace

std::string ShapeArabic(std::string_view text, bool keepVowelMarks, bool useEasternDigits) {
  if (text.empty()) return {};
  Characters characters = Decode(Utf8::MakeValid(text));
  if (!keepVowelMarks) {
    std::erase_if(characters, [](FriBidiChar c) { return c >= kFirstVowelMark && c <= kLastVowelMark; });
  }
  // A text of nothing but vowel marks is empty by now.
  if (characters.empty()) return {};
  if (useEasternDigits) UseEasternDigits(characters);
  Join(characters);
  return Encode(characters);
}

}  // namespace platform
