// A sound table as the online sheet holds it. The field names are the keys of its JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "module/sound/sound_source.h"

namespace Tarvo::Module::Sound {

struct SoundSheetRow {
  std::string category1, category2;
  std::string type;  // an ESoundType by name
  bool localize = false;
  std::string file_name, ext;
  float delay = 0;
  bool loop = false;
  float interval = 0;
  float volume = 0;
  int overlap = 0;
  std::string key;

  static SoundSheetRow Of(const SoundSource& source);

  // Without clips. None when the key is empty or the type is unknown.
  std::optional<SoundSource> ToSoundSource() const;

  bool operator==(const SoundSheetRow&) const = default;
};

struct SoundSheet {
  std::vector<SoundSheetRow> datas;
};

}  // namespace Tarvo::Module::Sound
