#pragma once

#include <vector>

#include "platform/core/callback.h"
#include "platform/core/owner.h"
#include "platform/tween/tween.h"

namespace platform {

/// The clock of one tween: delay, passes, ease and listeners. What a pass does is up to the derived class.
/// Any listener may kill the track, so whoever steps one holds a share of it.
class TweenTrack {
 public:
  TweenTrack(const Owner& owner, float seconds, EaseCurve ease);
  virtual ~TweenTrack() = default;

  bool IsAlive() const { return !_killed && _ownerLife; }
  bool IsOwnedBy(const Owner* owner) const { return _owner == owner; }
  bool IsEndless() const;
  void Kill() { _killed = true; }
  void Complete();
  float Progress() const;

  /// Steps a track that runs by itself.
  void Advance(float seconds);

  /// Steps a track inside a sequence, either way; `seconds` counts from the end of its delay.
  void Seek(float seconds);
  /// Puts a track inside a sequence back before its start, so that it fires again.
  void Rewind();
  /// All passes together, without the delay; infinite when endless.
  float TotalSeconds();

  EaseCurve ease;
  float delay = 0;
  float timeScale = 1;
  int loops = 1;
  int id = 0;
  Loop loopKind = Loop::Restart;
  bool paused = false;
  bool speedBased = false;
  bool nested = false;
  std::vector<Action> onStart;
  std::vector<Action> onUpdate;
  std::vector<Action> onComplete;

 protected:
  /// Reads the start value. Returns the length of the way.
  virtual float Begin() = 0;
  /// Shows the moment at `time` of pass number `pass`: 0 to 1 before easing, or seconds when a pass never ends.
  virtual void Show(float time, int pass) = 0;
  /// The clock went from one pass into another.
  virtual void Wrap(bool /*forwards*/) {}
  virtual void OnRewind() {}

  bool RunsBackwards(int pass) const { return loopKind == Loop::Yoyo && pass % 2 == 1; }

  float _passSeconds;
  int _pass = 0;

 private:
  void Start();
  void BeginOnce();
  void GoTo(int pass, float seconds);
  void GoToEnd() { GoTo(loops - 1, _passSeconds); }
  void ShowPass(int pass, float seconds);
  void Fire(const std::vector<Action>& listeners) const;

  const Owner* _owner;  // only compared
  Life _ownerLife;
  float _seconds = 0;  // within the pass
  bool _begun = false;
  bool _started = false;
  bool _atEnd = false;
  bool _killed = false;
};

}  // namespace platform
