#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween_track.h"

namespace platform {

/// The track of a sequence: each pass plays other tracks and calls at their times.
class Timeline : public TweenTrack {
 public:
  explicit Timeline(const Owner& owner) : TweenTrack(owner, 0, Ease::Linear) {}

  void Append(std::shared_ptr<TweenTrack> track);
  void Join(std::shared_ptr<TweenTrack> track) { Insert(_lastAppendedAt, std::move(track)); }
  void Insert(float at, std::shared_ptr<TweenTrack> track);
  void Prepend(std::shared_ptr<TweenTrack> track);
  void AppendCall(Action action) { InsertCall(_passSeconds, std::move(action)); }
  void InsertCall(float at, Action action);
  void AppendWait(float seconds);
  void PrependWait(float seconds);

 private:
  /// A track, or else a call.
  struct Entry {
    float at;
    std::shared_ptr<TweenTrack> track;
    Action call;
    bool called = false;
  };

  float Begin() override { return 0; }
  void Show(float time, int pass) override;
  void Wrap(bool forwards) override;
  void OnRewind() override;

  void Add(Entry entry, float seconds);
  /// Takes back, last first, everything that begins after `seconds`.
  void UndoAfter(float seconds);
  void PlayTo(float seconds);

  std::vector<Entry> _entries;  // by time; equals in the order added
  float _lastAppendedAt = 0;
};

}  // namespace platform
