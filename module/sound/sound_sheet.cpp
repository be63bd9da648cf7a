/*
 * Converts rows between the table's form and the sheet's, with the sound type written as its name.
 */
#include "module/sound/sound_sheet.h"

namespace Tarvo::Module::Sound {

// Clips, idx and the preview mark have no column, so a round trip through the sheet loses them.
SoundSheetRow SoundSheetRow::Of(const SoundSource& source) {
  return {source.category1, source.category2, std::string(EnumName(source.type)),
          source.localize,  source.fileName,  source.ext,
          source.delay,     source.loop,      source.interval,
          source.volume,    source.overlap,   source.key};
}

std::optional<SoundSource> SoundSheetRow::ToSoundSource() const {
  const auto soundType = ParseEnum<ESoundType>(type);
  if (key.empty() || !soundType) return std::nullopt;
  return SoundSource{category1, category2, *soundType, localize, file_name, ext,
                     delay,     loop,      interval,   volume,   overlap,   key};
}

}  // namespace Tarvo::Module::Sound
