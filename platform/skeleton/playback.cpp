/*
 * Edits and reads one animation entry by way of its skeleton and id. The entry is looked up anew
 * on use, so a handle never holds a pointer into tracks that may since have changed. Changes to
 * mix and time mark the skeleton stale, so its pose is solved again.
 */
#include "platform/skeleton/playback.h"

#include <algorithm>

#include "platform/skeleton/clip.h"
#include "platform/skeleton/skeleton.h"

namespace platform {

Playback::Playback(Ref<Skeleton> skeleton, int id) : _skeleton(std::move(skeleton)), _id(id) {}

Track::Entry* Playback::Find() const { return _skeleton ? _skeleton->FindEntry(_id) : nullptr; }

Playback Playback::OnComplete(Action action) const {
  if (Track::Entry* entry = Find()) entry->onComplete.Add(std::move(action));
  return *this;
}

Playback Playback::SetMix(float seconds) const {
  if (Track::Entry* entry = Find()) {
    entry->mix = seconds;
    _skeleton->_stale = true;
  }
  return *this;
}

Playback Playback::SetTimeScale(float scale) const {
  if (Track::Entry* entry = Find()) entry->timeScale = scale;
  return *this;
}

Playback Playback::SetTime(float seconds) const {
  if (Track::Entry* entry = Find()) {
    entry->time = std::max(seconds, 0.f);
    // With a 2 second motion, an ended entry set to 0.5 counts as running again; set to 3 it stays
    // ended.
    entry->ended = entry->ended && seconds >= entry->motion->length;
    _skeleton->_stale = true;
  }
  return *this;
}

std::string Playback::Name() const { return *this ? Find()->name : ""; }
float Playback::Time() const { return *this ? static_cast<float>(Find()->time) : 0; }
float Playback::Duration() const { return *this ? Find()->motion->length : 0; }

}  // namespace platform
