#pragma once

#include <array>
#include <string_view>

#include "module/module.h"
#include "platform/device/language.h"

namespace Tarvo::Module::Localize {

// The languages that have a pack, which is named after them in lower case.
inline constexpr std::array kPackLanguages{Language::Arabic,   Language::Chinese,   Language::English,
                                           Language::French,   Language::German,    Language::Indonesian,
                                           Language::Japanese, Language::Korean,    Language::Portuguese,
                                           Language::Spanish,  Language::Vietnamese};

// The language of the pack that a device set to `language` gets.
constexpr Language PackLanguageOf(Language language) {
  if (language == Language::ChineseSimplified) return Language::Chinese;
  for (const Language candidate : kPackLanguages) {
    if (candidate == language) return language;
  }
  return Language::English;
}

inline bool IsPackName(std::string_view name) {
  const auto language = ParseLanguage(name);
  return language && PackLanguageOf(*language) == *language;
}

}  // namespace Tarvo::Module::Localize
