// A *.sounds.yaml file as a sound table that can be written back. The rows of the tables that it includes are left out.
#pragma once

#include <filesystem>
#include <vector>

#include "module/sound/sound_source_data.h"
#include "tools/bake/sounds/sound_row.h"

namespace sound_sheet {

using Tarvo::Module::Sound::SoundSource;
using Tarvo::Module::Sound::SoundSourceData;

class TableFile {
 public:
  explicit TableFile(std::filesystem::path file);

  SoundSourceData Table() const;

  // A row that keeps its key and file name keeps its words or recipe too. Throws, leaving the file as it was, when the
  // bake would refuse a row's fields.
  void Write(const SoundSourceData& table) const;

 private:
  platform::Data EntryOf(const SoundSource& source) const;

  std::filesystem::path _file;
  platform::Data _include;
  std::vector<bake::sounds::SoundRow> _rows;
};

}  // namespace sound_sheet
