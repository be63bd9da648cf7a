#pragma once

#include <optional>
#include <vector>

#include "platform/assets/data.h"
#include "platform/skeleton/clip.h"

namespace platform {

class ChannelReader;
class Rig;

// Composes an animation, as docs/rigs.md describes it, from its entries. Mistakes throw a ContentError.
class MotionReader {
 public:
  // Seconds, for an animation that says nothing of time.
  static constexpr float kDefaultLength = 1;

  // `definition` is the rig's definition that is being read, if any.
  explicit MotionReader(const Rig& rig, int definition = -1, bool mirror = false)
      : _rig(rig), _definition(definition), _mirror(mirror) {}

  Motion Read(const Data& body) const;

 private:
  // Another motion and the words after its name.
  struct Use {
    // Seconds that it takes when left to itself; 0 for a still pose without `for`.
    float Span() const { return span.value_or(Cycle() * times.value_or(1)); }
    float Cycle() const { return motion.length / speed; }
    bool IsPlaced() const { return start || span || hold; }

    Motion motion;
    std::optional<float> start;
    std::optional<float> span;
    std::optional<float> times;
    float speed = 1;
    bool hold = false;
    Clips::Timing timing;
  };

  // One entry of the animation's map, with the motions that it names.
  struct Entry {
    enum class Kind { kSetting, kUse, kSequence, kPose, kEvents, kChannel };

    const Data* data;
    Kind kind;
    std::vector<Use> uses;
  };

  Entry ReadEntry(const Data& data) const;
  std::vector<Use> ReadUses(const Data& data) const;
  Use ReadUse(const Data& item) const;

  static float NaturalLength(const std::vector<Entry>& entries);
  static Motion Compose(const std::vector<Entry>& entries, float length, const ChannelReader& channels);
  static Motion Layered(const std::vector<Use>& uses, float length);
  static Motion Laid(const Use& use, float length);
  static Motion Sequenced(const std::vector<Use>& uses);
  static Clip PoseToPose(const std::vector<Entry>& entries, float length, const ChannelReader& channels);

  const Rig& _rig;
  int _definition;
  bool _mirror;
};

}  // namespace platform
