#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/core/ref.h"
#include "platform/skeleton/track.h"

namespace platform {

class Skeleton;

// A handle to one playing or queued animation. Once that is replaced or cleared the handle is empty: it does nothing
// and answers with zeros.
class Playback {
 public:
  Playback() = default;

  explicit operator bool() const { return Find() != nullptr; }

  // Runs at the end of a one-shot, and at the end of each loop.
  Playback OnComplete(Action action) const;
  // Seconds over which it takes over from the animation before; 0 cuts.
  Playback SetMix(float seconds) const;
  Playback SetTimeScale(float scale) const;
  // Jumps there, without the events on the way.
  Playback SetTime(float seconds) const;

  std::string Name() const;
  // Seconds since its start, over all loops.
  float Time() const;
  float Duration() const;

 private:
  friend class Skeleton;

  Playback(Ref<Skeleton> skeleton, int id);
  Track::Entry* Find() const;

  Ref<Skeleton> _skeleton;
  int _id = 0;
};

}  // namespace platform
