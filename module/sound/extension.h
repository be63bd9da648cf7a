// The sound manager's facade: plays a key by the rules of its row, and repeats the effects that have an interval.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "module/sound/source_object.h"

namespace Tarvo::Module::Sound {

class Extension : public Component {
 public:
  // `onEnded` runs at the sound's end; for one that cannot be played (no row, no clip, as many as the row's overlap
  // sounding), at the next frame. It never runs for a sound that loops or is stopped. Music replaces other music, and
  // goes on if it is playing already. A spoken line waits while another is said (sound_manager.h).
  SourceData Play(std::string_view key, Action onEnded = {});
  // The same, for a line that is only worth saying while `asker` keeps its callbacks: if it has to wait for the voice
  // and the asker drops them first (its stage has ended), it is left out. Other sounds play as with Play.
  SourceData Say(const Owner& asker, std::string_view key, Action onEnded = {});
  // Runs `then` when every line said or waiting now has been heard; at once when all is quiet.
  void WhenQuiet(Action then);

  // Plays it from a place in the world: at full volume up to `min` from the camera, silent from `max` on.
  SourceData Play3D(std::string_view key, Vec3 position, float min = 1.5f, float max = 6.5f, float spatialblend = 1,
                    float dopplerLevel = 1, Action onEnded = {});

  // Of a repeating effect, the repetition that is sounding plays to its end.
  void Stop(std::string_view key);

  bool IsPlaying(std::string_view key) const;  // also while paused, waiting for its delay or for the voice

  void StopEffectLoopWithInterval(const std::vector<std::string>& keys);
  void StopAllEffectLoopWithInterval();
  void StopLoopsWithoutRow();

 private:
  SourceData Play(std::string_view key, Action onEnded, const Owner* asker);
  void PlayEffectLoopWithInterval(const std::string& key, float delay, float interval);
  static Routine CPlayEffectLoopWithInterval(std::string key, float delay, float interval);

  std::map<std::string, Task, std::less<>> _loopEffectDict;
};

}  // namespace Tarvo::Module::Sound
