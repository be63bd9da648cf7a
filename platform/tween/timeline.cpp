/*
 * Plays the entries of a sequence, sorted by start time, by seeking each one to the same moment.
 * Building keeps two marks: the length of a pass, and the place where a joined track goes. Showing
 * a moment first rewinds what begins after it and then plays what has begun, so time can run
 * either way.
 */
#include "platform/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

void Timeline::Append(std::shared_ptr<TweenTrack> track) {
  // Must come before `Join`, which starts the track at this mark.
  _lastAppendedAt = _passSeconds;
  Join(std::move(track));
}

void Timeline::Insert(float at, std::shared_ptr<TweenTrack> track) {
  track->nested = true;
  // The delay moves into the start time: inserted at 2 with a delay of 0.5, the track begins at
  // 2.5.
  at += std::exchange(track->delay, 0.0f);
  const float seconds = track->TotalSeconds();
  Add({at, std::move(track), {}}, seconds);
}

void Timeline::Prepend(std::shared_ptr<TweenTrack> track) {
  // Makes room first; the other way round, the new track would be shifted too.
  PrependWait(track->delay + track->TotalSeconds());
  Insert(0, std::move(track));
}

void Timeline::InsertCall(float at, Action action) { Add({at, nullptr, std::move(action)}, 0); }

void Timeline::AppendWait(float seconds) {
  // A track joined after a wait therefore starts together with the wait, not after it.
  _lastAppendedAt = _passSeconds;
  _passSeconds += seconds;
}

void Timeline::PrependWait(float seconds) {
  for (Entry& entry : _entries) entry.at += seconds;
  _lastAppendedAt += seconds;
  _passSeconds += seconds;
}

void Timeline::Add(Entry entry, float seconds) {
  _passSeconds = std::max(_passSeconds, entry.at + seconds);
  const auto later = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.at > entry.at; });
  _entries.insert(later, std::move(entry));
}

void Timeline::Show(float time, int /*pass*/) {
  // An endless entry makes the pass infinite, so `time` is then taken as seconds. Otherwise it is
  // a share, clamped because some eases overshoot.
  const float seconds = std::isinf(_passSeconds) ? time : Clamp01(ease.At(time)) * _passSeconds;
  UndoAfter(seconds);
  PlayTo(seconds);
}

void Timeline::Wrap(bool forwards) {
  const bool leavesAtEnd = forwards != RunsBackwards(_pass);
  if (leavesAtEnd) PlayTo(_passSeconds);
  // A yoyo's next leg starts from the end, so there the entries stay as played.
  if (!leavesAtEnd || loopKind != Loop::Yoyo) OnRewind();
}

// Lies below 0, so that entries starting at 0 are undone too.
void Timeline::OnRewind() { UndoAfter(-1); }

void Timeline::UndoAfter(float seconds) {
  for (std::size_t i = _entries.size(); i-- > 0 && _entries[i].at > seconds && IsAlive();) {
    // Lets the call fire again on the next way forwards.
    _entries[i].called = false;
    if (const auto track = _entries[i].track) track->Rewind();
  }
}

void Timeline::PlayTo(float seconds) {
  // Asks `IsAlive` anew each round, since a call may kill this very sequence.
  for (std::size_t i = 0; i < _entries.size() && _entries[i].at <= seconds && IsAlive(); ++i) {
    if (const auto track = _entries[i].track) {
      // At the very end nothing may be left a rounding error short of its own.
      track->Seek(seconds < _passSeconds ? seconds - _entries[i].at : track->TotalSeconds());
    } else if (!std::exchange(_entries[i].called, true)) {
      _entries[i].call();
    }
  }
}

}  // namespace platform
