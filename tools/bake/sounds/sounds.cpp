/*
 * Turns the sound sources of a bake into published clips and, for each table file, one flat list
 * of rows. Effects, tunes and recordings enter the clip list first, then the tables add a clip for
 * each recipe that no recording covers. Once the tables are read the clips are made, the rows look
 * theirs up by name, and each table goes out together with the rows of its includes. The steps
 * share the clip list, the tables and the sets of names, so their order in Run matters.
 */
#include "tools/bake/sounds/sounds.h"

#include "platform/audio/audio_clip.h"
#include "tools/bake/files.h"
#include "tools/bake/sounds/clip_list.h"
#include "tools/bake/sounds/sound_book.h"
#include "tools/bake/sounds/sound_row.h"

namespace bake {
namespace sounds {
namespace {

struct Table {
  Origin origin;
  Data includes;
  std::vector<SoundRow> rows;
};

class SoundsStep {
 public:
  explicit SoundsStep(Bake& bake) : _bake(bake) {}

  // ReadRow resolves recipes through the book and looks for recordings in the clip list, so both
  // are filled before the tables are read. CheckRecordings needs the line names that ReadRow
  // notes.
  void Run() {
    ReadBook();
    ForEachSource(".abc", [&](const fs::path& file) { _clips.AddTune("music/" + file.stem().string(), file); });
    for (const std::string_view suffix : {".wav", ".flac", ".ogg"}) {
      ForEachSource(suffix, [&](const fs::path& file) { ReadRecording(file); });
    }
    ForEachSource(".sounds.yaml", [&](const fs::path& file) { ReadTable(file); });
    CheckRecordings();
    _clips.MakeAndPublish(_bake);

    // Waits for all tables, since a row may name a clip that another table makes.
    for (auto& [name, table] : _tables) {
      for (SoundRow& row : table.rows) _bake.Try([&] { FindClips(row); });
    }
    // A loop of its own: a table also publishes the rows of its includes, which must have their
    // clips by then.
    for (const auto& table : _tables) _bake.Try([&] { Publish(table.first); });
  }

 private:
  void ForEachSource(std::string_view suffix, const std::function<void(const fs::path&)>& read) {
    for (const fs::path& file : _bake.Sources(suffix)) _bake.Try([&] { read(file); });
  }

  void ReadBook() {
    for (const Data& voices : _bake.ReadAll(".voices.yaml")) _bake.Try([&] { _book.AddVoices(voices); });
    for (const Data& effects : _bake.ReadAll(".effects.yaml")) {
      for (const Data& effect : effects) _bake.Try([&] { _book.AddEffect(effect); });
    }
    for (const auto& effect : _book.Effects()) _bake.Try([&] { AddEffect(effect.first, effect.second); });
  }

  // A name with a folder of its own is a resource path that code asks for.
  void AddEffect(const std::string& name, const Data& sound) {
    const bool hasFolder = name.find('/') != std::string::npos;
    _clips.AddSound(hasFolder ? name : "effects/" + name, _book.Resolve(sound), ClipKind::Effect, sound.Where());
  }

  // Under languages/<language>/recordings/ it is that language's own; anywhere else it replaces the shared voice.
  void ReadRecording(const fs::path& file) {
    const fs::path language = file.parent_path().parent_path();
    // "languages/de/recordings/hello.wav" becomes "voices/de/hello". Elsewhere the empty part adds
    // nothing, which leaves "voices/hello".
    const bool isOwn = language.parent_path().filename() == "languages";
    _clips.AddRecording(fs::path("voices") / (isOwn ? language.filename() : "") / file.stem(), file);
    _recordings.push_back(file);
  }

  void CheckRecordings() {
    for (const fs::path& file : _recordings) {
      if (!_lines.contains(file.stem())) _bake.Report(OriginIn(file, 1), "there is no spoken line of this name");
    }
  }

  void ReadTable(const fs::path& file) {
    const Data document = ReadYaml(file);
    // Both endings go, so "town.sounds.yaml" is the table "town", whatever folder it lies in.
    const auto [slot, isNew] = _tables.try_emplace(file.stem().stem(), Table{OriginIn(file, 1)});
    if (!isNew) throw ContentError(OriginIn(file, 1), Format("there is another sound table \"{0}\"", slot->first));

    Table& table = slot->second;
    const Data& include = document["include"];
    table.includes = include.IsScalar() ? Data::List({include}) : include;
    for (const Data& entry : RowEntries(document)) _bake.Try([&] { table.rows.push_back(ReadRow(entry)); });
  }

  SoundRow ReadRow(const Data& entry) {
    // Keys are unique over all tables, not just within one. The key is taken before the row is
    // read, so a row that fails later still holds it.
    const auto [first, isNew] = _keys.emplace(entry.Key(), entry.Where());
    if (!isNew) {
      entry.Fail(Format("{0} is already defined at {1}:{2}", entry.Key(), first->second.file, first->second.line));
    }
    SoundRow row = SoundRow::Read(entry);
    for (const Data& recipe : row.recipes) {
      // Done for a recorded line too, so a recipe that cannot be resolved fails its row even where
      // a recording takes its place.
      Data resolved = _book.Resolve(recipe);
      const std::string name = row.Folder() + "/" + recipe.Key();
      const bool isLine = row.Folder() == "voices";
      if (isLine) _lines.insert(recipe.Key());
      // A recording under a language has that language in its name and does not match here, so the
      // shared line is still made.
      const bool isRecorded = isLine && _clips.Has(name);
      const ClipKind kind = row.LoopsWithoutPause() ? ClipKind::Loop : isLine ? ClipKind::Speech : ClipKind::Effect;
      if (!isRecorded) _clips.AddSound(name, std::move(resolved), kind, entry.Where());
    }
    return row;
  }

  // A localised row gets its clips from the language pack, when its table is installed.
  void FindClips(SoundRow& row) const {
    const std::string fileName = row.fields["fileName"].AsText();
    Data clips = Data::List();
    for (const std::string& name : platform::ClipNames(fileName)) {
      if (_clips.Has(row.Folder() + "/" + name)) clips.Append(row.Folder() + "/" + name);
    }
    // One existing clip is enough. The check comes before the look at `localize`, so a localised
    // row needs a shared clip as well.
    if (clips.Size() == 0) row.fields.Fail(Format("there is no \"{0}\" among the {1}", fileName, row.Folder()));
    if (!row.fields["localize"].AsBool()) row.fields.Set("clips", std::move(clips));
  }

  void Publish(const std::string& name) {
    Data rows = Data::List();
    std::set<std::string> gathered;
    Gather(name, rows, gathered);
    _bake.Publish("sounds", name, _bake.AddData(rows), _tables.at(name).origin);
  }

  void Gather(const std::string& name, Data& rows, std::set<std::string>& gathered) const {
    // Noting the name before going deeper ends circles and keeps a table that is included twice
    // from adding its rows twice. If a and b include each other, publishing a gives the rows of b,
    // then those of a.
    if (!gathered.insert(name).second) return;
    const Table& table = _tables.at(name);
    for (const Data& include : table.includes) {
      if (!_tables.contains(include.AsText()))
        include.Fail(Format("there is no sound table \"{0}\"", include.AsText()));
      Gather(include.AsText(), rows, gathered);
    }
    for (const SoundRow& row : table.rows) rows.Append(row.fields);
  }

  Bake& _bake;
  SoundBook _book;
  ClipList _clips;
  std::map<std::string, Table> _tables;
  std::map<std::string, Origin> _keys;
  std::set<std::string> _lines;
  std::vector<fs::path> _recordings;
};

}  // namespace
}  // namespace sounds

void BakeSounds(Bake& bake) { sounds::SoundsStep(bake).Run(); }

}  // namespace bake
