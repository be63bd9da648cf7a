/*
 * Holds the rows of a sound table in a list, with an index from key to place in that list. An
 * empty index means out of date: changes to the list clear it, and the next lookup rebuilds it
 * through Init. Init also fetches the clips of localized rows, so a lookup can load sounds.
 */
#include "module/sound/sound_source_data.h"

#include <algorithm>

#include "module/localize/localize_resource_manager.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"

namespace Tarvo::Module::Sound {

SoundSourceData SoundSourceData::Load(std::string_view name) {
  SoundSourceData table;
  const Data* entry = Assets::Find("sounds", name);
  if (!entry) {
    Log::Missing("sound table", name);
    return table;
  }
  for (const Data& row : Assets::ReadData(*entry)) {
    SoundSource source = SoundSource::FromData(row);
    for (const Data& clip : row["clips"]) source.clips.push_back(AudioClip::Find(clip.AsText()));
    // The row's place at loading; later reordering does not update it.
    source.idx = static_cast<int>(table.soundSourceList.size());
    table.Add(std::move(source));
  }
  return table;
}

void SoundSourceData::Init() {
  _soundDict.clear();
  for (size_t place = 0; place < soundSourceList.size(); ++place) {
    SoundSource& source = soundSourceList[place];
    // The first row of a key wins. A later duplicate stays in the list but cannot be found by key,
    // and its localized clips are not fetched.
    if (!_soundDict.emplace(source.key, place).second) {
      Log::Error("중복키가 사용되었습니다. {0}", source.key);
    } else if (source.localize) {
      LoadFromBundleSound(source);
    }
  }
}

const SoundSourceData::Index& SoundSourceData::GetSoundSourcesDic() {
  if (_soundDict.empty()) Init();
  return _soundDict;
}

SoundSource* SoundSourceData::GetSoundSourceByKey(std::string_view key) {
  const Index& index = GetSoundSourcesDic();
  const auto found = index.find(key);
  // The index holds places and not pointers, but the pointer returned here is good only until the
  // list changes.
  return found == index.end() ? nullptr : &soundSourceList.at(found->second);
}

void SoundSourceData::Add(SoundSource source) {
  soundSourceList.push_back(std::move(source));
  _soundDict.clear();
}

void SoundSourceData::Clear() {
  soundSourceList.clear();
  _soundDict.clear();
}

SoundSheet SoundSourceData::ToSoundSheet() const {
  SoundSheet sheet;
  for (const SoundSource& source : soundSourceList) sheet.datas.push_back(SoundSheetRow::Of(source));
  return sheet;
}

void SoundSourceData::PlayStateForEditor(SoundSource& source) {
  source.playing = true;
  Log::Info(
      "<color={0}>Play Sound.</color>  type:<b>{1}</b> : key:<b>{2}</b>  fileName:<b>{3}</b>  ext:<b>{4}</b>  "
      "delay:<b>{5}</b>  interval:<b>{6}</b> localize:<b>{7}</b>  loop:<b>{8}</b>  clipCount:<b>{9}</b>",
      source.HasClip() ? "green" : "red", EnumName(source.type), source.key, source.fileName, source.ext, source.delay,
      source.interval, source.localize, source.loop, source.clips.size());

  const auto row = std::find_if(soundSourceList.begin(), soundSourceList.end(),
                                [&](const SoundSource& other) { return &other == &source; });
  // Moves the row to the front and keeps the others in order: A, B, C, D with C chosen becomes C,
  // A, B, D. A source that is not an element of the list moves nothing.
  if (row != soundSourceList.end()) std::rotate(soundSourceList.begin(), row, row + 1);
  _soundDict.clear();
}

void SoundSourceData::ResetPlayStateForEditor() {
  for (SoundSource& source : soundSourceList) source.playing = false;
}

void SoundSourceData::LoadFromBundleSound(SoundSource& source) {
  // Emptied first, so that running Init again does not double the clips. Names that yield no clip
  // are skipped, which can leave the row without any.
  source.clips.clear();
  for (const std::string& name : ClipNames(source.fileName)) {
    const AudioClip clip = Localize::LocalizeResourceManager::Instance().GetAudioClipByName(name);
    if (clip) source.clips.push_back(clip);
  }
}

}  // namespace Tarvo::Module::Sound

void platform::FieldCodec<Tarvo::Module::Sound::SoundSourceData>::Read(Tarvo::Module::Sound::SoundSourceData& field,
                                                                       const Data& data, const References&) {
  field.Clear();
  if (!data) return;
  if (!Assets::Find("sounds", data.AsText())) data.Fail(Format("there is no sound table \"{0}\"", data.AsText()));
  field = Tarvo::Module::Sound::SoundSourceData::Load(data.AsText());
}
