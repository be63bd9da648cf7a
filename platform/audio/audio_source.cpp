/*
 * Keeps the playback state of one sound and passes it on to an output voice. Play only sets the
 * end and starts the clock; a late update starts the voice once the delay is over and sends mix
 * changes from then on. The clock is a stored position plus the real time since it was stored.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace platform {

void AudioSource::Play(float delay) {
  Stop();
  if (!clip || !IsRunning()) return;
  _state = State::Waiting;
  // An endless loop never reaches its end. UpdateOutput reads the infinity back as the loop flag,
  // so a change to `loop` during the delay has no effect.
  _end = loop ? std::numeric_limits<double>::infinity() : clip.Length();
  // A delay of 0.5 starts the clock at -0.5, and the voice starts when it reaches 0.
  _elapsed = -delay;
  _clockedAt = Time::RealNow();
}

void AudioSource::Stop() {
  // The sound card runs a little behind the clock: a clip that has ended here may have its last moment to play there.
  if (_voice && (!HasEnded() || _paused || _appPaused)) _voice->Stop();
  _voice = nullptr;
  _state = State::Stopped;
  _paused = false;
}

void AudioSource::Pause() { Hold(_paused, true); }

void AudioSource::UnPause() { Hold(_paused, false); }

// A clip that runs out stays in the Sounding state, so its end has to be told from the clock.
bool AudioSource::IsPlaying() const { return _state != State::Stopped && !_paused && !HasEnded(); }

AudioOutput::Voice::Mix AudioSource::CurrentMix() const {
  AudioOutput::Voice::Mix mix{.volume = mute ? 0 : volume, .paused = _paused || _appPaused};
  const Ref<Camera> listener = spatialBlend > 0 ? Camera::Main() : nullptr;
  if (!listener || maxDistance <= 0) return mix;

  const Vec3 offset = Position() - listener->Position();
  const float distance = std::hypot(offset.x, offset.y, offset.z);
  // With distances of 1 and 5, a sound 3 away is faded by half. Equal distances never reach the
  // division, because one of the first two tests then holds.
  const float faded = distance >= maxDistance   ? 1
                      : distance <= minDistance ? 0
                                                : (distance - minDistance) / (maxDistance - minDistance);
  mix.volume *= 1 - spatialBlend * faded;
  mix.pan = spatialBlend * std::clamp(offset.x / maxDistance, -1.f, 1.f);
  return mix;
}

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("loop", loop);
  fields("volume", volume);
  fields("mute", mute);
  fields("playOnCreate", playOnCreate);
  fields("spatialBlend", spatialBlend);
  fields("minDistance", minDistance);
  fields("maxDistance", maxDistance);
  fields("dopplerLevel", dopplerLevel);
}

void AudioSource::OnFirstFrame() {
  if (playOnCreate) Play();
}

double AudioSource::Elapsed() const {
  return _paused || _appPaused ? _elapsed : _elapsed + Time::RealNow() - _clockedAt;
}

bool AudioSource::HasEnded() const { return Elapsed() >= _end; }

void AudioSource::Hold(bool& reason, bool held) {
  // The position is taken before the flag changes: a pause adds the time played so far, and a
  // resume keeps the held position and counts on from now. The two reasons are separate flags, so
  // the sound goes on only when both are clear.
  _elapsed = Elapsed();
  _clockedAt = Time::RealNow();
  reason = held;
  if (_voice) _voice->Set(CurrentMix());
}

// Runs late, so that a sound that is placed or muted in the frame of its start is never heard any other way.
void AudioSource::UpdateOutput() {
  if (_voice) _voice->Set(CurrentMix());
  if (_state == State::Waiting && Elapsed() >= 0) {
    _state = State::Sounding;
    _voice = AudioOutput::Current().Start(clip, std::isinf(_end), CurrentMix());
  }
}

}  // namespace platform
