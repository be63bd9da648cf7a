/*
 * Splits an entry of a sound table into the fields of its row and the recipes for its clips. Read
 * takes the fields out of the sound, fills the gaps according to whether it is music, speech or an
 * effect, and checks them; the clips are named last, since that depends on the final type, loop
 * and localisation. RowEntries prepares a whole table, handing its `children` to the entries that
 * need them before ExpandEach.
 */
#include "tools/bake/sounds/sound_row.h"

#include <algorithm>

#include "module/sound/sound_source.h"
#include "tools/bake/sounds/sound_book.h"
#include "tools/bake/variables.h"

namespace bake::sounds {
namespace {

using platform::Format;
using Tarvo::Module::Sound::ESoundType;

// A refused sound never reports its end, and stages wait for the ends of lines; so a line is never refused.
constexpr int kLineOverlap = -1;
constexpr int kEffectOverlap = 3;
constexpr int kLoopOverlap = 1;

std::string TwoDigits(size_t number) { return Format(number < 10 ? "0{0}" : "{0}", number); }

// Fills in the recipes, and returns the row's file name.
std::string NameClips(SoundRow& row, const std::string& key, bool needsOwnClip) {
  const Data& sound = row.sound;
  for (const std::string_view field : {"music", "file", "oneOf"}) {
    // Each of these has to stand alone: a `gain` beside `file`, for example, is refused.
    if (sound[field]) sound.AllowOnly({field});
  }
  if (const Data& existing = sound["music"] ? sound["music"] : sound["file"]) return existing.AsText();
  if (const Data& choices = sound["oneOf"]) {
    if (!choices.IsList() || choices.Size() == 0) choices.Fail("oneOf takes a list of sounds");
    // For the key "hit", three choices become hit_01, hit_02 and hit_03, and the name returned is
    // hit_01~03.
    for (const Data& choice : choices) row.recipes.Set(key + "_" + TwoDigits(row.recipes.Size() + 1), choice);
    return key + "_01~" + TwoDigits(choices.Size());
  }
  const Data& plainEffect = sound.IsMap() && sound.Size() == 1 ? sound["effect"] : sound;
  // A named effect with nothing added goes by its own name and gets no recipe here, so several
  // rows can share it. A row that loops without a pause, or lies outside the effects folder, gets
  // a clip of its own.
  if (plainEffect.IsScalar() && !needsOwnClip) return plainEffect.AsText();
  row.recipes.Set(key, sound);
  return key;
}

void CheckFields(const Data& fields) {
  const auto check = [&](std::string_view field, bool holds, std::string_view rule) {
    if (!holds) fields.Fail(Format("{0}: {1} {2}", fields["key"].AsText(), field, rule));
  };
  check("type", platform::ParseEnum<ESoundType>(fields["type"].AsText()).has_value(),
        "is Bgm, Narration, Effect or UI");
  check("overlap", fields["overlap"].AsInt() != 0, "must not be 0");
  check("volume", fields["volume"].AsFloat() > 0 && fields["volume"].AsFloat() <= 1, "is above 0 and at most 1");
  check("delay", fields["delay"].AsFloat() >= 0, "must not be negative");
  check("interval", fields["interval"].AsFloat() >= 0, "must not be negative");
  check("loop", !fields["loop"].AsBool() || fields["type"].AsText() == "Effect" || fields["type"].AsText() == "Bgm",
        "is only for effects");
}

}  // namespace

SoundRow SoundRow::Read(const Data& entry) {
  SoundRow row{Data::Map({{"key", entry.Key()}}), entry};
  row.fields.SetOrigin(entry.Where());
  for (const std::string_view field :
       {"category1", "category2", "type", "localize", "ext", "delay", "loop", "interval", "volume", "overlap"}) {
    // The fields have to leave the sound, or SoundBook would take `volume` and the others for
    // speakers.
    if (entry[field]) row.fields.Set(field, row.sound.Remove(field));
  }

  const Data& sound = row.sound;
  const bool isMusic = static_cast<bool>(sound["music"]);
  const bool namesClips = isMusic || sound["file"];
  // Among the choices of `oneOf`, one with words is enough to make the whole row a spoken one.
  const bool isSpoken = !namesClips && SoundBook::IsSpoken(sound["oneOf"] ? sound["oneOf"] : sound);
  if (entry.Key().starts_with("narr_") && !isSpoken && !namesClips) {
    entry.Fail(Format("{0} is a spoken key: it needs a speaker and words", entry.Key()));
  }

  const auto byDefault = [&](std::string_view field, const Data& value) {
    if (!row.fields[field]) row.fields.Set(field, value);
  };
  // The order matters, since `type` and `overlap` depend on the final `loop`. By default a spoken
  // line becomes Narration with an overlap of -1; a spoken loop becomes an Effect with 1, but is
  // still localised and so lies in voices.
  byDefault("loop", isMusic);
  const bool loops = row.fields["loop"].AsBool();
  byDefault("type", isMusic ? "Bgm" : isSpoken && !loops ? "Narration" : "Effect");
  byDefault("localize", isSpoken);
  byDefault("overlap", loops ? kLoopOverlap : isSpoken ? kLineOverlap : kEffectOverlap);
  byDefault("ext", "opus");
  byDefault("delay", 0);
  byDefault("interval", 0);
  byDefault("volume", 1);
  CheckFields(row.fields);
  row.fields.Set("fileName", NameClips(row, entry.Key(), row.LoopsWithoutPause() || row.Folder() != "effects"));
  return row;
}

std::string SoundRow::Folder() const {
  const std::string& type = fields["type"].AsText();
  if (fields["localize"].AsBool() || type == "Narration") return "voices";
  return type == "Bgm" ? "music" : "effects";
}

Data AsMap(const Data& sound) {
  if (sound.IsMap()) return sound;
  // Gives a bare name or a list a form in which other keys can stand beside it, as RowEntries
  // needs for `each`.
  Data map = Data::Map({{sound.IsList() ? "mix" : "effect", sound}});
  map.SetOrigin(sound.Where());
  return map;
}

Data RowEntries(const Data& table) {
  if (!table.IsMap()) table.Fail("a sound table is a map of keys");
  Data entries = table;
  entries.Remove("include");
  const Data children = entries.Remove("children");
  for (const Data& entry : entries) {
    const std::string key = entry.Key();
    // An entry's own `each` takes precedence over the `children` of the table, and a key without
    // $child is left as it is.
    if (key.find("$child") == std::string::npos || entry["each"]) continue;
    if (!children) entry.Fail(Format("{0} needs an `each`, or a list of `children` in its table", key));
    entries.Set(key, AsMap(entry)).Set("each", children);
  }
  return ExpandEach(entries);
}

}  // namespace bake::sounds
