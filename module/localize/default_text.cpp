/*
 * Reads the built-in texts into one list for each language table, then picks the list that suits
 * the device.
 */
#include "module/localize/default_text.h"

#include "module/localize/pack_names.h"
#include "platform/assets/assets.h"
#include "platform/device/device.h"

namespace Tarvo::Module::Localize {

DefaultText DefaultText::Load(std::string_view resource) {
  DefaultText texts;
  const Data* file = Assets::Find("texts", resource);
  // Without the resource the result is empty, and GetLocalData gives null.
  if (!file) return texts;
  for (const Data& table : Assets::ReadData(*file)) {
    LocalData& local = texts.localDataList.emplace_back();
    // GetLocalData never looks for Unknown, so such a table is kept but not used.
    local.key = ParseLanguage(table.Key()).value_or(Language::Unknown);
    for (const Data& text : table) local.dataList.push_back({text.Key(), text.AsText()});
  }
  return texts;
}

const DefaultText::LocalData* DefaultText::GetLocalData() const {
  for (const Language language : {PackLanguageOf(Device::GetLanguage()), Language::English}) {
    for (const LocalData& local : localDataList) {
      // Points into this object and must not outlive it.
      if (local.key == language) return &local;
    }
  }
  return nullptr;
}

}  // namespace Tarvo::Module::Localize
