// One row of a sound table: a key, its clips and the rules by which it plays.
#pragma once

#include <string>
#include <vector>

#include "module/module.h"
#include "platform/audio/audio_clip.h"

namespace Tarvo::Module::Sound {

enum class ESoundType { Bgm, Narration, Effect, UI };

struct SoundSource {
  std::string category1, category2;  // labels for the sheet
  ESoundType type = ESoundType::Bgm;
  bool localize = false;  // the clips come from the language pack
  std::string fileName;   // a clip, or a range of them: see ClipNames
  std::string ext;
  float delay = 0;  // seconds
  bool loop = false;
  float interval = 0;  // seconds between the repeats of a looping effect; at 0 the clip itself loops
  float volume = 0;
  int overlap = 0;  // how many may sound at once; below 0, any number
  std::string key;
  std::vector<AudioClip> clips;  // each play picks one
  int idx = 0;
  bool playing = false;  // an editor's preview mark

  bool HasClip() const { return !clips.empty(); }
  bool RepeatsWithInterval() const { return type == ESoundType::Effect && loop && interval > 0; }

  // A row as the bake writes it; what is left out is empty. The clips are not looked up.
  static SoundSource FromData(const Data& row);
};

}  // namespace Tarvo::Module::Sound
