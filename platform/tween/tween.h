#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/node.h"
#include "platform/tween/ease.h"

namespace platform {

class Sequence;
class TweenTrack;

/// How a tween goes on after each pass: from the start again, back the way it came, or onward from where it ended.
enum class Loop { Restart, Yoyo, Incremental };

/// Whatever a tween can change, as up to four numbers. A single number stands for all of them.
struct TweenValue {
  TweenValue(float all = 0) : at{all, all, all, all} {}
  TweenValue(Vec2 v) : at{v.x, v.y, 0, 0} {}
  TweenValue(Vec3 v) : at{v.x, v.y, v.z, 0} {}
  TweenValue(Color c) : at{c.r, c.g, c.b, c.a} {}

  explicit operator float() const { return at[0]; }
  explicit operator Vec2() const { return {at[0], at[1]}; }
  explicit operator Vec3() const { return {at[0], at[1], at[2]}; }
  explicit operator Color() const { return {at[0], at[1], at[2], at[3]}; }

  std::array<float, 4> at;
};

/// Starts a change over time, and is the handle to it. A handle whose tween has ended does nothing.
///
///     Tween::LocalMoveY(_hand, -7, 0.4f).Ease(Ease::InBack).OnComplete(Then(&Stage::HandLeft));
///
/// Every tween has an owner and is dropped with it, or by its `DropCallbacks`, silently; deactivating the owner does
/// not stop it. Moves, scales and turns belong to the node's object, all others to what they are given.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;

  // Place. `Move` is in the world, `LocalMove` in the parent.
  static Tween Move(Ref<Node> node, Vec3 to, float seconds);
  static Tween MoveX(Ref<Node> node, float to, float seconds);
  static Tween MoveY(Ref<Node> node, float to, float seconds);
  static Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
  static Tween LocalMoveX(Ref<Node> node, float to, float seconds);
  static Tween LocalMoveY(Ref<Node> node, float to, float seconds);
  /// Arcs `height` above the straight way, `jumps` times.
  static Tween Jump(Ref<Node> node, Vec3 to, float height, float seconds, int jumps = 1);
  static Tween LocalJump(Ref<Node> node, Vec3 to, float height, float seconds, int jumps = 1);
  /// From where the node is through every waypoint, in straight lines; see `OnWaypoint`.
  static Tween Path(Ref<Node> node, std::vector<Vec2> waypoints, float seconds);
  static Tween LocalPath(Ref<Node> node, std::vector<Vec2> waypoints, float seconds);

  // Local scale.
  static Tween Scale(Ref<Node> node, float to, float seconds);
  static Tween Scale(Ref<Node> node, Vec2 to, float seconds);
  static Tween ScaleX(Ref<Node> node, float to, float seconds);
  static Tween ScaleY(Ref<Node> node, float to, float seconds);

  // Local angle in degrees, by the shorter way unless `Relative`. `Spin` goes as far as it says: 720 is twice round.
  static Tween Rotate(Ref<Node> node, float degrees, float seconds);
  static Tween WorldRotate(Ref<Node> node, float degrees, float seconds);
  static Tween Spin(Ref<Node> node, float degrees, float seconds);

  // Wobbles die away and end where they began; `vibrato` is swings a second. A punch swings along `by`, and
  // `elasticity` (0 to 1) is how far it swings to the other side. A shake goes any way within `strength`.
  static Tween PunchPosition(Ref<Node> node, Vec2 by, float seconds, int vibrato = 10, float elasticity = 1);
  static Tween PunchScale(Ref<Node> node, Vec2 by, float seconds, int vibrato = 10, float elasticity = 1);
  static Tween ShakePosition(Ref<Node> node, Vec2 strength, float seconds, int vibrato = 10);
  static Tween ShakeRotation(Ref<Node> node, float degrees, float seconds, int vibrato = 10);

  /// For anything with `Alpha` and `SetAlpha`: renderers, skeletons, widgets.
  template <class T>
  static Tween Fade(Ref<T> target, float alpha, float seconds) {
    return Property(target, &T::Alpha, &T::SetAlpha, alpha, seconds);
  }

  /// For anything with `GetColor` and `SetColor`.
  template <class T>
  static Tween Tint(Ref<T> target, Color to, float seconds) {
    return Property(target, &T::GetColor, &T::SetColor, to, seconds);
  }

  /// Any float, Vec2, Vec3 or Color: `Tween::Property(_bar, &SpriteRenderer::Size, &SpriteRenderer::SetSize, size, 1)`.
  template <class T, class Get, class Set>
  static Tween Property(Ref<T> target, Get get, Set set, TweenValue to, float seconds) {
    T* object = &*target;  // the tween never outlives it
    using Type = std::decay_t<std::invoke_result_t<Get, T*>>;
    return Custom(
        target, [object, get] { return TweenValue(std::invoke(get, object)); },
        [object, set](TweenValue value) { std::invoke(set, object, static_cast<Type>(value)); }, to, seconds,
        sizeof(Type) / sizeof(float));
  }

  /// A number handed to `set` at every step. `set` runs only while `owner` lives, so it may capture it.
  static Tween Value(Ref<Owner> owner, float from, float to, float seconds, std::function<void(float)> set);
  /// As `Value`, starting from what `get` gives when the delay ends. The first `axes` numbers are in use.
  static Tween Custom(Ref<Owner> owner, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                      TweenValue to, float seconds, int axes = 4);
  /// Only lets time pass: a timed call that can be killed, paused and slowed.
  static Tween Timer(Ref<Owner> owner, float seconds, Action then = {});

  /// An empty timeline. `Kill(node)` reaches the one made by `SequenceOn(node)`.
  static platform::Sequence Sequence(Ref<Owner> owner);
  static platform::Sequence SequenceOn(Ref<Node> node);

  // Settings, given before the first step.
  /// OutQuad unless set; Linear for sequences, wobbles and timers.
  Tween Ease(EaseCurve curve) const;
  Tween Ease(platform::Ease ease, float strength, float period = 0) const { return Ease({ease, strength, period}); }
  Tween Linear() const { return Ease(platform::Ease::Linear); }
  /// Waited once, before the first pass. The start value is read after it.
  Tween Delay(float seconds) const;
  /// Each leg of a yoyo counts as one.
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  Tween Yoyo(int count = kEndless) const { return Loops(count, Loop::Yoyo); }
  /// Sets the start value, at once.
  Tween From(TweenValue start) const;
  /// The end value is an amount to add to the start value.
  Tween Relative() const;
  /// The seconds are units a second.
  Tween SpeedBased() const;
  /// A tag from `NewId`, for `KillId`.
  Tween Id(int id) const;

  // Listeners add up, and run in the order given.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;
  /// Paths: gets the index of every waypoint reached, from 0.
  Tween OnWaypoint(Callback<int> reached) const;

  // Control.
  Tween Pause() const;
  Tween Resume() const;
  Tween SetTimeScale(float scale) const;
  /// Stops where it is and fires nothing.
  void Kill() const;
  /// Jumps to the end and fires what is due; an endless tween is only killed.
  void Complete() const;

  bool IsAlive() const;
  bool IsPlaying() const;
  /// The share of its time that has passed, before easing: over all passes, or within the pass when endless.
  float Progress() const;

  /// What moves, scales or turns the node's object. Fades and tints are left: see `KillOwnedBy`.
  static void Kill(Ref<Node> node);
  static void Complete(Ref<Node> node);
  static bool IsTweening(Ref<Node> node);
  /// The fades and tints of a renderer; the values, timers and sequences of a component.
  static void KillOwnedBy(Ref<Owner> owner);
  static int NewId();
  static void KillId(int id);
  static void KillAll();

 protected:
  explicit Tween(std::weak_ptr<TweenTrack> track) : _track(std::move(track)) {}
  /// Null once the tween has ended.
  std::shared_ptr<TweenTrack> Live() const;

 private:
  friend class platform::Sequence;
  friend class TweenPlayer;

  std::weak_ptr<TweenTrack> _track;
};

/// Tweens, pauses and calls on one timeline, which loops, eases and ends as a whole. A tween that is added belongs to
/// the sequence from then on, so give it its settings first. Calls fire only when passed forwards.
///
///     Tween::SequenceOn(_cup).Append(Tween::Scale(_cup, 1.2f, 0.1f)).Wait(0.5f).Call(Then(&Stage::Pour)).Loops(3);
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Action action) const;
  /// Beside the tween appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence InsertCall(float atSeconds, Action action) const;
  /// Before everything so far.
  Sequence Prepend(const Tween& tween) const;
  Sequence PrependWait(float seconds) const;

 private:
  friend class Tween;

  explicit Sequence(const Tween& timeline) : Tween(timeline) {}
};

}  // namespace platform
