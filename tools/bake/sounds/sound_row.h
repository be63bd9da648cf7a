// One line of a *.sounds.yaml file, taken apart into the row that the game reads and the sound that the bake makes.
#pragma once

#include <string>
#include <vector>

#include "platform/assets/data.h"

namespace bake::sounds {

using platform::Data;

struct SoundRow {
  Data fields;  // named as in SoundSource, with every default filled in
  Data sound;   // all else that was written

  // What the row's own clips are made from, by their names without the folder. None when it names clips that exist.
  Data recipes;

  // `entry` is a value of the table's map, so it knows its key. Throws when a field is wrong.
  static SoundRow Read(const Data& entry);

  const std::string& Key() const { return fields["key"].AsText(); }
  std::string Folder() const;  // of its clips: "voices", "music" or "effects"
  bool LoopsWithoutPause() const { return fields["loop"].AsBool() && fields["interval"].AsFloat() == 0; }
};

// The same sound in the form that can take fields.
Data AsMap(const Data& sound);

// The entries of a table that are rows, with `each` and `children` spelt out.
Data RowEntries(const Data& table);

}  // namespace bake::sounds
