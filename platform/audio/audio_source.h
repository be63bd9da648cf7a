// Plays one clip from an object. Its state runs on the game's real-time clock, not the sound card's, so it ends on
// time when muted and when there is no sound card.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/scene/component.h"

namespace platform {

class AudioSource : public Component {
 public:
  AudioClip clip;  // this and `loop` are read by Play
  bool loop = false;
  float volume = 1;
  bool mute = false;
  bool playOnCreate = false;

  // At a blend of 1 the sound is panned, and fades in a straight line between these distances from the main camera.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
  float dopplerLevel = 1;  // nothing moves a sound while it plays, so its pitch never shifts

  // From the beginning, after `delay` seconds. Does nothing without a clip, or on an inactive object.
  void Play(float delay = 0);
  void Stop();
  void Pause();
  void UnPause();

  bool IsPlaying() const;  // from the call on, through the delay; not while paused

  // What the speakers are asked for now.
  AudioOutput::Voice::Mix CurrentMix() const;

  void Describe(Fields& fields) override;

 protected:
  void OnFirstFrame() override;
  void OnLateFrame() override { UpdateOutput(); }
  void OnDisable() override { Stop(); }
  void OnAppPause(bool paused) override { Hold(_appPaused, paused); }

 private:
  enum class State { Stopped, Waiting, Sounding };

  double Elapsed() const;  // seconds into the clip; negative during the delay
  bool HasEnded() const;
  void Hold(bool& reason, bool held);
  void UpdateOutput();

  State _state = State::Stopped;
  bool _paused = false;
  bool _appPaused = false;
  double _end = 0;        // the value of Elapsed at which it ends
  double _elapsed = 0;    // as it was at...
  double _clockedAt = 0;  // ...this real time
  std::shared_ptr<AudioOutput::Voice> _voice;
};

}  // namespace platform
