/*
 * Fills the library from parsed YAML in which palettes hold rows and rows hold values; an empty
 * file adds nothing.
 */
#include "tools/bake/pictures/art_library.h"

namespace bake::pictures {

void ArtLibrary::AddPalettes(const platform::Data& file) {
  if (file && !file.IsMap()) file.Fail("expected palettes by name");
  for (const platform::Data& rows : file) {
    if (!rows.IsMap()) rows.Fail("expected rows by name");
    // Names must be unique across files too, since the map outlives the call.
    const auto [palette, isNew] = palettes.try_emplace(rows.Key());
    if (!isNew) rows.Fail("there is another palette '" + rows.Key() + "'");
    for (const platform::Data& row : rows) {
      if (row && !row.IsMap()) row.Fail("expected values by name");
      // A value with the key "name" replaces this one.
      Variables& variables = palette->second.emplace_back(Variables{{"name", row.Key()}});
      for (const platform::Data& value : row) variables[value.Key()] = value.AsText();
    }
  }
}

}  // namespace bake::pictures
