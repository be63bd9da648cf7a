/*
 * Looks a key up in one sound table or across several, where a match across several counts only if
 * it is unambiguous.
 */
#include "module/sound/util.h"

#include "platform/core/log.h"

namespace Tarvo::Module::Sound {

SoundSource* Util::GetSoundSourceNull(SoundSourceData& table, std::string_view key) {
  return table.GetSoundSourceByKey(key);
}

SoundSource* Util::GetSoundSourceNull(std::vector<SoundSourceData>& tables, std::string_view key) {
  // All tables are searched even after a match, since a key held by two of them is refused, not
  // settled by table order.
  std::vector<SoundSource*> matches;
  for (SoundSourceData& table : tables) {
    if (SoundSource* source = table.GetSoundSourceByKey(key)) matches.push_back(source);
  }
  if (matches.size() == 1) return matches[0];

  if (matches.empty()) {
    Log::Error("{0} :: not exist key", key);
  } else {
    Log::Error("duplicated key (SoundSourceDataCount :: {0} key count :: {1})", tables.size(), matches.size());
  }
  return nullptr;
}

}  // namespace Tarvo::Module::Sound
