#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/assets/data.h"
#include "platform/skeleton/clip.h"
#include "platform/skeleton/words.h"

namespace platform {

class Rig;

// Turns one line of an animation, such as `head.turn: [0, 6, 0]`, into a clip. Mistakes throw a ContentError.
class ChannelReader {
 public:
  // `length` is what lists and waves are spread over; `ease` serves the keys that name none.
  explicit ChannelReader(const Rig& rig, bool mirror = false, float length = 0, std::string_view ease = "smooth");

  Clip Read(const Data& line) const;

  int ReadBone(std::string_view name, Origin origin) const;
  int ReadAttachment(int bone, std::string_view name, Origin origin) const;
  // The key of a timed entry: ".5 out".
  Clips::Arrival ReadArrival(const Data& entry) const;
  static Bend ReadBend(std::string_view word, Origin origin);

  static bool IsPair(std::string_view name) { return name.find('*') != std::string_view::npos; }
  // Whether the line changes over whatever length it is given: a list or a wave.
  static bool Spreads(const Data& line);
  // The time of the last key of a map of timed entries; 0 for anything else.
  static float LastKeyTime(const Data& line);

 private:
  // How the values of a list share the length, and whether they may name an ease.
  enum class Pacing { kEased, kEasedByDefault, kStepped };

  Clip ReadSide(const Data& line) const;
  Clip ReadNumbers(const Data& line, Clips::Target target, float factor) const;
  Clip ReadWave(Words words, Clips::Target target, float factor) const;
  Clip ReadColor(int bone, Words& words) const;
  Clip ReadReach(int bone, Words& words) const;
  Clip ReadDepth(int bone, bool over, Words& words) const;
  Clip ReadTimeline(const Data& line, Pacing pacing, const std::function<Clip(Words&)>& read) const;

  template <class T>
  std::vector<Clips::Key<T>> ReadKeys(const Data& line, Pacing pacing, const std::function<T(Words&)>& read) const;

  const Rig& _rig;
  bool _mirror;
  float _length;
  std::string_view _ease;
};

}  // namespace platform
