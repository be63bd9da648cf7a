// Looking keys up in sound tables, and picking at random.
#pragma once

#include <string_view>
#include <vector>

#include "module/sound/sound_source_data.h"
#include "platform/core/random.h"

namespace Tarvo::Module::Sound {

class Util {
 public:
  static SoundSource* GetSoundSourceNull(SoundSourceData& table, std::string_view key);

  // Null, with an error, unless exactly one of the tables has the key.
  static SoundSource* GetSoundSourceNull(std::vector<SoundSourceData>& tables, std::string_view key);

  // The list must not be empty.
  template <class T>
  static T SelectRandom(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
  }
};

}  // namespace Tarvo::Module::Sound
