/*
 * Turns elapsed time into a pass number and a moment within that pass, and fires the listeners on
 * the way. `Advance` and `Seek` both start the track if needed and end in `GoTo`, which has
 * `ShowPass` call the derived class. Since listeners may kill the track, life is checked again
 * after they ran.
 */
#include "platform/tween/tween_track.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Eighteen sixtieths add up to a hair under 0.3; that must not cost a frame.
constexpr float kSlack = 1e-5f;

}  // namespace

TweenTrack::TweenTrack(const Owner& owner, float seconds, EaseCurve ease)
    : ease(std::move(ease)),
      _passSeconds(std::max(seconds, 0.0f)),
      _owner(&owner),
      _ownerLife(owner.PendingLifetime()) {}

bool TweenTrack::IsEndless() const { return loops < 0 || std::isinf(_passSeconds); }

float TweenTrack::Progress() const {
  // At the end `_seconds` alone would not do for a pass of no length. Otherwise, halfway through
  // the second of four passes gives (1 + 0.5) / 4 = 0.375.
  if (_atEnd) return 1;
  const float withinPass = _passSeconds > 0 ? _seconds / _passSeconds : 0;
  return loops < 0 ? withinPass : (static_cast<float>(_pass) + withinPass) / static_cast<float>(loops);
}

float TweenTrack::TotalSeconds() {
  // Until the track has begun, `_passSeconds` holds a speed, not a duration.
  if (speedBased) BeginOnce();
  return IsEndless() ? std::numeric_limits<float>::infinity() : _passSeconds * static_cast<float>(loops);
}

void TweenTrack::Advance(float seconds) {
  if (paused || timeScale <= 0) return;
  seconds *= timeScale;
  if (delay > 0) {
    delay -= seconds;
    if (delay > kSlack) return;
    // What the delay did not use goes into the pass: a delay of 0.1 and a step of 0.25 leave 0.15.
    seconds = std::max(-delay, 0.0f);
    delay = 0;
  }
  Start();
  seconds += _seconds;
  if (seconds < _passSeconds - kSlack) return GoTo(_pass, seconds);
  // A pass of no length cannot be divided by; an endless track then moves on one pass per step.
  if (_passSeconds <= kSlack) return loops < 0 ? GoTo(_pass + 1, _passSeconds) : GoToEnd();
  // At least one, since the slack lets a pass end slightly early. With passes of 0.5, 1.2 seconds
  // make two passes and leave 0.2.
  const float passes = std::max(std::floor((seconds + kSlack) / _passSeconds), 1.0f);
  const int pass = _pass + static_cast<int>(passes);
  if (loops >= 0 && pass >= loops) return GoToEnd();
  GoTo(pass, std::max(seconds - passes * _passSeconds, 0.0f));
}

void TweenTrack::Seek(float seconds) {
  if (!IsAlive()) return;
  const bool end = seconds >= TotalSeconds() - kSlack;
  // Seeking past the end repeatedly must not fire the listeners again.
  if (end && _atEnd) return;
  _atEnd = false;
  Start();
  if (end) return GoToEnd();
  if (seconds < _passSeconds || _passSeconds <= kSlack) return GoTo(0, std::clamp(seconds, 0.0f, _passSeconds));
  GoTo(static_cast<int>(seconds / _passSeconds), std::fmod(seconds, _passSeconds));
}

void TweenTrack::Rewind() {
  if (!_started || !IsAlive()) return;
  _started = _atEnd = false;
  _pass = 0;
  _seconds = 0;
  OnRewind();
}

void TweenTrack::Complete() {
  if (IsEndless()) return Kill();
  Start();
  GoToEnd();
}

void TweenTrack::Start() {
  if (_started) return;
  _started = true;
  Fire(onStart);
  if (IsAlive()) BeginOnce();
}

void TweenTrack::BeginOnce() {
  // `Rewind` does not reset this flag, so a replay keeps its start value and the speed is not
  // converted twice. At 100 units per second, a way of 300 becomes 3 seconds.
  if (_begun) return;
  _begun = true;
  const float distance = Begin();
  if (speedBased && _passSeconds > 0) _passSeconds = distance / _passSeconds;
}

void TweenTrack::GoTo(int pass, float seconds) {
  if (_atEnd || !IsAlive()) return;
  // Set before any listener runs: one that completes this track again then finds nothing left to do.
  const bool end = pass == loops - 1 && seconds >= _passSeconds;
  _atEnd = end;
  ShowPass(pass, seconds);
  Fire(onUpdate);
  if (!end || !IsAlive()) return;
  // A nested track stays alive so that its sequence can still seek it back.
  if (!nested) Kill();
  // Not `Fire`: the track is over, and one listener's killing everything does not take the others' turn.
  for (std::size_t i = 0; i < onComplete.size() && _ownerLife; ++i) onComplete[i]();
}

void TweenTrack::ShowPass(int pass, float seconds) {
  while (_pass != pass && IsAlive()) {
    const bool forwards = pass > _pass;
    // Called once per border crossed, while `_pass` is still the pass being left;
    // `PathTrack::Wrap` relies on that.
    Wrap(forwards);
    _pass += forwards ? 1 : -1;
  }
  if (!IsAlive()) return;
  _seconds = seconds;
  if (std::isinf(_passSeconds)) return Show(seconds, pass);
  const float time = seconds < _passSeconds ? seconds / _passSeconds : 1;
  Show(RunsBackwards(pass) ? 1 - time : time, pass);
}

void TweenTrack::Fire(const std::vector<Action>& listeners) const {
  // By index: a listener may add another.
  for (std::size_t i = 0; i < listeners.size() && IsAlive(); ++i) listeners[i]();
}

}  // namespace platform
