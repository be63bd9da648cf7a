#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The language that a device is set to.
enum class Language {
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hindi,
  Hungarian,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown,
};

// "chinesesimplified": the form that `--language` takes.
std::string LowerCaseName(Language language);
std::optional<Language> ParseLanguage(std::string_view lowerCaseName);
// From ISO codes, as in ("zh", "TW").
Language LanguageOfLocale(std::string_view code, std::string_view country);

}  // namespace platform
