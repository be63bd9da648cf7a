/*
 * Steps the entries of one animation layer through time and mixes them into a pose. Advance moves
 * everything that plays and notes in _atEnd whether the current entry reached an end; StartQueued
 * relies on that note, so it belongs after Advance and before the next step. Apply changes nothing
 * in the track, and works from the times and ages that Advance left.
 */
#include "platform/skeleton/track.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/clip.h"

namespace platform {
namespace {

void ApplyEntry(const Track::Entry& entry, Pose& pose) {
  const double length = entry.motion->length;
  // With a length of 2, a time of 5 shows 1 when looping, and stays at 2 otherwise.
  const double time = entry.loop ? std::fmod(entry.time, length) : std::min(entry.time, length);
  entry.motion->clip(static_cast<float>(time), pose);
}

}  // namespace

void Track::Start(Entry entry) {
  _queue.clear();
  TakeOver(std::move(entry));
}

void Track::TakeOver(Entry entry) {
  // One that was replaced in the frame of its start was never seen, so nothing is mixed from it.
  if (Current() && Current()->age == 0) _playing.pop_back();
  _playing.push_back(std::move(entry));
  _atEnd = false;
}

Track::Passed Track::Advance(float seconds, float timeScale) {
  Passed passed;
  _atEnd = false;
  if (!Current()) return passed;

  // Taken before the step, because events count as passed when they lie after this time and up to
  // the new one.
  const double from = Current()->time;
  for (Entry& entry : _playing) {
    entry.age += seconds;
    entry.time = std::max(0.0, entry.time + seconds * timeScale * entry.timeScale);
  }
  // A current entry that is fully mixed in hides the older ones, so they go. This moves the
  // entries, so Current has to be asked again below.
  if (Current()->age >= Current()->mix) _playing.erase(_playing.begin(), _playing.end() - 1);

  Entry& entry = *Current();
  _atEnd = entry.ended;
  if (entry.time <= from || entry.ended) return passed;
  const double length = entry.motion->length;
  const bool fresh = std::exchange(entry.fresh, false);
  // Goes lap by lap: with length 2 and a loop from 1.5 to 4.5, laps 0 and 1 each give their cues
  // and a completion, then lap 2 gives cues up to 4.5 and stops.
  for (auto lap = entry.loop ? static_cast<long>(from / length) : 0; !entry.ended; ++lap) {
    const double start = static_cast<double>(lap) * length;
    for (const auto& [time, name] : entry.motion->cues) {
      const double at = start + time;
      if ((at > from || (fresh && at == from)) && at <= entry.time) passed.emplace_back(name);
    }
    if (entry.time < start + length) break;
    passed.emplace_back(std::nullopt);
    _atEnd = true;
    entry.ended = !entry.loop;
  }
  return passed;
}

bool Track::StartQueued() {
  if (_queue.empty()) return false;
  const float delay = _queue.front().delay;
  if (delay > 0 ? Current()->time < delay : !_atEnd) return false;
  Entry next = std::move(_queue.front());
  _queue.erase(_queue.begin());
  TakeOver(std::move(next));
  return true;
}

Track::Entry* Track::Find(int id) {
  if (Current() && Current()->id == id) return Current();
  const auto queued = std::find_if(_queue.begin(), _queue.end(), [id](const Entry& entry) { return entry.id == id; });
  return queued == _queue.end() ? nullptr : &*queued;
}

void Track::Apply(Pose& pose, bool fadeIn) const {
  if (_playing.empty()) return;
  if (_playing.size() == 1 && !fadeIn) return ApplyEntry(_playing.front(), pose);

  // Every entry starts from the same pose, so what only an older one keys fades back to that.
  const Pose beneath = pose;
  for (const Entry& entry : _playing) {
    // With nothing to fade from, the oldest entry gets full weight. A mix of 0 does as well, which
    // also keeps it out of the division below.
    const bool cuts = entry.mix <= 0 || (!fadeIn && &entry == &_playing.front());
    Pose own = beneath;
    ApplyEntry(entry, own);
    pose.Unwind(own);
    pose.Blend(own, cuts ? 1 : EaseCurve(Ease::InOutSine).At(Clamp01(entry.age / entry.mix)), true);
  }
}

}  // namespace platform
