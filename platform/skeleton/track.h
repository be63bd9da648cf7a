#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace platform {

struct Motion;
struct Pose;

// One layer of a skeleton's animation: what plays, what it is taking over from, and what is queued. It runs no
// callbacks itself, since they may change it.
class Track {
 public:
  struct Entry {
    int id = 0;
    std::string name;
    const Motion* motion = nullptr;
    bool loop = false;
    float mix = 0;
    // While queued: how long after the start of the entry before it takes over. 0 waits for that one's end.
    float delay = 0;
    float timeScale = 1;
    double time = 0;
    // Seconds since it took over, whatever the time scales: a frozen animation still mixes in.
    float age = 0;
    // Whether the events at `time` itself are still to come.
    bool fresh = true;
    bool ended = false;
    Event<> onComplete;
  };

  // What a step of the current entry passed, in order: an event, or without a name a completion.
  using Passed = std::vector<std::optional<std::string>>;

  // Replaces the current entry and drops the queue.
  void Start(Entry entry);
  void Enqueue(Entry entry) { _queue.push_back(std::move(entry)); }
  Passed Advance(float seconds, float timeScale);
  // Starts the first queued entry if the last step made it due.
  bool StartQueued();

  Entry* Current() { return _playing.empty() ? nullptr : &_playing.back(); }
  const Entry* Current() const { return _playing.empty() ? nullptr : &_playing.back(); }
  // Among the current and the queued ones.
  Entry* Find(int id);

  // With `fadeIn`, even the first entry mixes in, from the pose as it is given.
  void Apply(Pose& pose, bool fadeIn) const;

 private:
  void TakeOver(Entry entry);

  // The current one last, after those that are fading out.
  std::vector<Entry> _playing;
  std::vector<Entry> _queue;
  bool _atEnd = false;
};

}  // namespace platform
