/*
 * Reads one baked row field by field, giving empty text, zero or false for a field that is absent.
 */
#include "module/sound/sound_source.h"

namespace Tarvo::Module::Sound {

SoundSource SoundSource::FromData(const Data& row) {
  const auto text = [&](std::string_view name) { return row[name] ? row[name].AsText() : ""; };
  const auto number = [&](std::string_view name) { return row[name] ? row[name].AsFloat() : 0; };
  const auto flag = [&](std::string_view name) { return row[name] && row[name].AsBool(); };
  // An unknown or absent type becomes Bgm here, whereas SoundSheetRow::ToSoundSource rejects such
  // a row. The overlap is cut to a whole number, so 2.9 gives 2.
  return {.category1 = text("category1"),
          .category2 = text("category2"),
          .type = ParseEnum<ESoundType>(text("type")).value_or(ESoundType::Bgm),
          .localize = flag("localize"),
          .fileName = text("fileName"),
          .ext = text("ext"),
          .delay = number("delay"),
          .loop = flag("loop"),
          .interval = number("interval"),
          .volume = number("volume"),
          .overlap = static_cast<int>(number("overlap")),
          .key = text("key")};
}

}  // namespace Tarvo::Module::Sound
