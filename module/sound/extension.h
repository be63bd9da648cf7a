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
  // `onEnded` runs at the sound's end. It never runs for a sound that loops, is stopped, or is refused because as many
  // as the row's overlap are sounding. Music replaces other music, and goes on if it is playing already.
  SourceData Play(std::string_view key, Action onEnded = {});

  // Plays it from a place in the world: at full volume up to `min` from the camera, silent from `max` on.
  SourceData Play3D(std::string_view key, Vec3 position, float min = 1.5f, float max = 6.5f, float spatialblend = 1,
                    float dopplerLevel = 1, Action onEnded = {});

  // Of a repeating effect, the repetition that is sounding plays to its end.
  void Stop(std::string_view key);

  bool IsPlaying(std::string_view key) const;  // also while paused or waiting for its delay

  void StopEffectLoopWithInterval(const std::vector<std::string>& keys);
  void StopAllEffectLoopWithInterval();
  void StopLoopsWithoutRow();

 private:
  void PlayEffectLoopWithInterval(const std::string& key, float delay, float interval);
  static Routine CPlayEffectLoopWithInterval(std::string key, float delay, float interval);

  std::map<std::string, Task, std::less<>> _loopEffectDict;
};

}  // namespace Tarvo::Module::Sound
