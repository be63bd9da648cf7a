// Where sounds come out. It is only ever told what to do: no state of the game depends on it.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

namespace platform {

// By itself it is the silent back end.
class AudioOutput {
 public:
  // One sounding clip. Letting go of it lets the clip play out; only Stop cuts it short.
  class Voice {
   public:
    struct Mix {
      float volume = 1;
      float pan = 0;  // -1 left to 1 right
      bool paused = false;

      bool operator==(const Mix&) const = default;
    };

    virtual ~Voice() = default;
    virtual void Set(const Mix& mix) = 0;
    virtual void Stop() = 0;
  };

  // The sound card's when the game has a window and there is one; else silent.
  static AudioOutput& Current();

  virtual ~AudioOutput() = default;

  // Null when nothing will be heard.
  virtual std::shared_ptr<Voice> Start(const AudioClip& /*clip*/, bool /*loop*/, const Voice::Mix& /*mix*/) {
    return nullptr;
  }
};

}  // namespace platform
