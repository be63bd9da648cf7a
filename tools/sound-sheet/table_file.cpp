/*
 * Reads a YAML sound table into rows, gives them out as a table, and writes a changed table back
 * to the same file. The rows stay as they were read, because Write() looks up in them what a
 * SoundSource does not carry. Each source becomes a full entry, is checked, and then loses the
 * fields that go without saying. Write() does not update the rows, so a second call still compares
 * with the file as first read.
 */
#include "tools/sound-sheet/table_file.h"

#include <yaml-cpp/yaml.h>

#include "tools/bake/files.h"

namespace sound_sheet {
namespace {

using bake::sounds::SoundRow;
using platform::Data;

void Emit(YAML::Emitter& yaml, const Data& data) {
  if (data.IsScalar()) {
    yaml << data.AsText();
    return;
  }
  // Nested maps and lists are written in flow style, like {a: 1}; the outer map in Write() keeps
  // the block style.
  yaml << YAML::Flow << (data.IsMap() ? YAML::BeginMap : YAML::BeginSeq);
  for (const Data& item : data) {
    if (data.IsMap()) yaml << item.Key();
    Emit(yaml, item);
  }
  yaml << (data.IsMap() ? YAML::EndMap : YAML::EndSeq);
}

// The key and file name are missing on purpose: the key names the entry, and EntryOf() sets the
// file.
Data FieldsOf(const SoundSource& source) {
  return Data::Map({{"category1", source.category1},
                    {"category2", source.category2},
                    {"type", platform::EnumName(source.type)},
                    {"localize", source.localize},
                    {"ext", source.ext},
                    {"delay", source.delay},
                    {"overlap", source.overlap},
                    {"loop", source.loop},
                    {"interval", source.interval},
                    {"volume", source.volume}});
}

// Takes out every field that has its default.
void Shorten(Data& entry, const Data& fields) {
  for (const Data& field : fields) {
    // Each field is taken out on trial, and the rest is read back. If all fields still come out
    // the same, the removal stays and the next trial builds on it. No list of defaults is needed:
    // were the default volume 1, a volume of 1 would go and 0.5 would stay.
    Data shorter = entry;
    shorter.Remove(field.Key());
    const Data fieldsThen = FieldsOf(SoundSource::FromData(SoundRow::Read(shorter).fields));
    if (fieldsThen.Fingerprint() == fields.Fingerprint()) entry = std::move(shorter);
  }
}

}  // namespace

TableFile::TableFile(std::filesystem::path file) : _file(std::move(file)) {
  const Data document = bake::ReadYaml(_file);
  _include = document["include"];
  for (const Data& entry : bake::sounds::RowEntries(document)) _rows.push_back(SoundRow::Read(entry));
}

SoundSourceData TableFile::Table() const {
  SoundSourceData table;
  for (const SoundRow& row : _rows) {
    SoundSource source = SoundSource::FromData(row.fields);
    // Numbering by position lets the upload's sort by idx keep the order of the file.
    source.idx = static_cast<int>(table.soundSourceList.size());
    table.Add(std::move(source));
  }
  return table;
}

void TableFile::Write(const SoundSourceData& table) const {
  Data document = Data::Map();
  if (_include) document.Set("include", _include);
  for (const SoundSource& source : table.soundSourceList) {
    if (document[source.key]) throw std::runtime_error(platform::Format("the sheet has {0} twice", source.key));
    Data& entry = document.Set(source.key, EntryOf(source));
    // The result is dropped; the call is there to throw on a bad entry before anything is written.
    SoundRow::Read(entry);
    Shorten(entry, FieldsOf(source));
  }

  YAML::Emitter yaml;
  yaml << YAML::BeginMap;
  for (const Data& entry : document) {
    yaml << entry.Key();
    // An entry left with nothing but its effect is written in the short form: {effect: x} becomes
    // x.
    Emit(yaml, entry.Size() == 1 && entry["effect"] ? entry["effect"] : entry);
  }
  yaml << YAML::EndMap << YAML::Newline;

  // The draft lies beside the table and replaces it only once it is written, so a failed write
  // leaves the old file whole.
  const std::filesystem::path draft = _file.string() + ".new";
  bake::WriteFile(draft, yaml.c_str());
  std::filesystem::rename(draft, _file);
}

Data TableFile::EntryOf(const SoundSource& source) const {
  Data entry = Data::Map({{"file", source.fileName}});
  for (const SoundRow& row : _rows) {
    // Both must match: a source with a new file name starts from the bare file entry and does not
    // inherit the old sound.
    if (row.Key() == source.key && row.fields["fileName"].AsText() == source.fileName)
      entry = bake::sounds::AsMap(row.sound);
  }
  // The table's values win over those in the old row.
  for (const Data& field : FieldsOf(source)) entry.Set(field.Key(), field);
  entry.SetOrigin(bake::OriginIn(_file, 1));
  return entry;
}

}  // namespace sound_sheet
