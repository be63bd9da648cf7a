#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module/module.h"
#include "platform/device/language.h"

namespace Tarvo::Module::Localize {

// The texts that are built into the game, for the time before a language pack is loaded or when none can be.
struct DefaultText {
  struct StringData {
    std::string key;
    std::string value;
  };

  struct LocalData {
    Language key = Language::English;
    std::vector<StringData> dataList;
  };

  static DefaultText Load(std::string_view resource);

  // That of the device's language, else the English one, else null.
  const LocalData* GetLocalData() const;

  std::vector<LocalData> localDataList;
};

}  // namespace Tarvo::Module::Localize
