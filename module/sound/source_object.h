// The record of one playing sound, on that sound's object.
#pragma once

#include <string>

#include "module/sound/sound_source.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Sound {

enum class EAudioState { Playing, Pause };

// What a play call returns. Every field is zero or empty when nothing was played.
struct SourceData {
  std::string key;
  ESoundType eType = ESoundType::Bgm;
  EAudioState eState = EAudioState::Playing;
  float length = 0;  // of the chosen clip, in seconds; -1 when a repeat loop was started instead
  std::string filename;
  float delay = 0;
};

class SourceObject : public Component {
 public:
  SourceData sourceData;
  Action OnEndCallback;
};

}  // namespace Tarvo::Module::Sound
