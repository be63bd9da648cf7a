/*
 * Translates between languages, their lower-case names and ISO codes. Both lookups walk the same
 * table from the top and compare exactly. Unknown has no row, so ParseLanguage never returns it,
 * while LanguageOfLocale gives it when nothing matches.
 */
#include "platform/device/language.h"

#include <array>
#include <cctype>

#include "platform/core/names.h"

namespace platform {
namespace {

struct Row {
  Language language;
  std::string_view code;
};

using enum Language;

// clang-format off
constexpr auto kLanguages = std::to_array<Row>({
    {Arabic, "ar"}, {Chinese, "zh"}, {ChineseSimplified, "zh-Hans"}, {ChineseTraditional, "zh-Hant"}, {Czech, "cs"},
    {Danish, "da"}, {Dutch, "nl"}, {English, "en"}, {Finnish, "fi"}, {French, "fr"},
    {German, "de"}, {Greek, "el"}, {Hebrew, "he"}, {Hindi, "hi"}, {Hungarian, "hu"},
    {Indonesian, "id"}, {Italian, "it"}, {Japanese, "ja"}, {Korean, "ko"}, {Norwegian, "nb"},
    {Polish, "pl"}, {Portuguese, "pt"}, {Romanian, "ro"}, {Russian, "ru"}, {Spanish, "es"},
    {Swedish, "sv"}, {Thai, "th"}, {Turkish, "tr"}, {Ukrainian, "uk"}, {Vietnamese, "vi"},
});
// clang-format on

}  // namespace

// Built from the enumerator's own name, so renaming an enumerator also changes what ParseLanguage
// accepts.
std::string LowerCaseName(Language language) {
  std::string name(EnumName(language));
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::optional<Language> ParseLanguage(std::string_view lowerCaseName) {
  for (const Row& row : kLanguages) {
    if (LowerCaseName(row.language) == lowerCaseName) return row.language;
  }
  return std::nullopt;
}

Language LanguageOfLocale(std::string_view code, std::string_view country) {
  // The country decides the script: "TW" gives traditional and "CN" simplified. Without a country,
  // "zh" goes on to the table and gives plain Chinese.
  if (code == "zh" && !country.empty()) {
    const bool traditional = country == "TW" || country == "HK" || country == "MO";
    return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
  }
  for (const Row& row : kLanguages) {
    if (row.code == code) return row.language;
  }
  return Language::Unknown;
}

}  // namespace platform
