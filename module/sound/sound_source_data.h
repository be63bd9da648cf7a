// A scene's sound table. In a scene file, `soundSourceData: sea` stands for content/**/sea.sounds.yaml.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "module/sound/sound_sheet.h"
#include "module/sound/sound_source.h"

namespace Tarvo::Module::Sound {

class SoundSourceData {
 public:
  using Index = std::map<std::string, size_t, std::less<>>;  // a key's place in the list

  std::vector<SoundSource> soundSourceList;

  // The baked table of that name, with those that it includes. An unknown name is reported as missing.
  static SoundSourceData Load(std::string_view name);

  // False for a field that the scene does not set.
  explicit operator bool() const { return !soundSourceList.empty(); }

  // Rebuilds the index, and takes the clips of localised rows from the language pack. The first row of a key wins.
  void Init();

  // These two run Init when the index is empty. The row is good until the list changes.
  const Index& GetSoundSourcesDic();
  SoundSource* GetSoundSourceByKey(std::string_view key);

  void Add(SoundSource source);
  void Clear();
  void Save() const {}  // a table in the game is never written back
  SoundSheet ToSoundSheet() const;

  // An editor's preview: marks the row, moves it to the front and logs it.
  void PlayStateForEditor(SoundSource& source);
  void ResetPlayStateForEditor();

 private:
  static void LoadFromBundleSound(SoundSource& source);

  Index _soundDict;
};

}  // namespace Tarvo::Module::Sound

template <>
struct platform::FieldCodec<Tarvo::Module::Sound::SoundSourceData> {
  static void Read(Tarvo::Module::Sound::SoundSourceData& field, const Data& data, const References&);
};
