// Every kind of tween: which channel of a node it drives, and with which kind of track.
#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_player.h"
#include "platform/tween/value_track.h"

namespace platform {
namespace {

/// A part of an object's pose.
struct Aspect {
  // Both are plain function pointers, made from lambdas that capture nothing, so every aspect
  // below can be a compile-time constant and a track can copy the pointers without keeping the
  // aspect.
  TweenValue (*get)(const Node&);
  void (*set)(Node&, TweenValue);
  // How many leading numbers of the value count. `ValueTrack::Begin` measures the distance over
  // these, which sets the duration of a speed-based tween, and adds a relative goal to these
  // alone.
  int axes;
};

// clang-format off
constexpr Aspect kPosition{[](const Node& n) -> TweenValue { return n.Position(); },
                           [](Node& n, TweenValue v) { n.SetPosition(static_cast<Vec3>(v)); }, 3};
// A one-axis aspect keeps its number in `at[0]`, also for y. Getter and setter must agree on that,
// and such an aspect cannot carry a jump, whose arc goes into `at[1]`.
constexpr Aspect kX{[](const Node& n) -> TweenValue { return n.Position().x; },
                    [](Node& n, TweenValue v) { n.SetX(v.at[0]); }, 1};
constexpr Aspect kY{[](const Node& n) -> TweenValue { return n.Position().y; },
                    [](Node& n, TweenValue v) { n.SetY(v.at[0]); }, 1};
constexpr Aspect kLocalPosition{[](const Node& n) -> TweenValue { return n.LocalPosition(); },
                                [](Node& n, TweenValue v) { n.SetLocalPosition(static_cast<Vec3>(v)); }, 3};
constexpr Aspect kLocalX{[](const Node& n) -> TweenValue { return n.LocalPosition().x; },
                         [](Node& n, TweenValue v) { n.SetLocalX(v.at[0]); }, 1};
constexpr Aspect kLocalY{[](const Node& n) -> TweenValue { return n.LocalPosition().y; },
                         [](Node& n, TweenValue v) { n.SetLocalY(v.at[0]); }, 1};
constexpr Aspect kScale{[](const Node& n) -> TweenValue { return n.Scale(); },
                        [](Node& n, TweenValue v) { n.SetScale(static_cast<Vec2>(v)); }, 2};
constexpr Aspect kScaleX{[](const Node& n) -> TweenValue { return n.Scale().x; },
                         [](Node& n, TweenValue v) { n.SetScaleX(v.at[0]); }, 1};
constexpr Aspect kScaleY{[](const Node& n) -> TweenValue { return n.Scale().y; },
                         [](Node& n, TweenValue v) { n.SetScaleY(v.at[0]); }, 1};
// Only `at[0]` is read back, so the second number that a wobble writes is ignored here.
constexpr Aspect kRotation{[](const Node& n) -> TweenValue { return n.Rotation(); },
                           [](Node& n, TweenValue v) { n.SetRotation(v.at[0]); }, 1};
constexpr Aspect kWorldRotation{[](const Node& n) -> TweenValue { return n.WorldRotation(); },
                                [](Node& n, TweenValue v) { n.SetWorldRotation(v.at[0]); }, 1};
// clang-format on

/// The object owns the track, so the channel may point at it plainly.
template <class Kind, class Goal>
std::shared_ptr<Kind> TrackOf(const Ref<Node>& node, const Aspect& aspect, Goal goal, float seconds) {
  // Once the owner's life ends, `IsAlive` turns false and the track is no longer stepped, so the
  // lambdas are not called through this pointer after that.
  Object* object = &node->GetObject();
  TweenChannel channel{[object, get = aspect.get] { return get(*object); },
                       [object, set = aspect.set](TweenValue value) { set(*object, value); }, aspect.axes};
  // The kind decides what the goal is: an end value for straight and jumping tracks, a list of
  // points for paths, a list of offsets for wobbles.
  return std::make_shared<Kind>(*object, std::move(channel), std::move(goal), seconds);
}

// The player's share keeps the track going. Nothing is shown yet: the first step begins the track,
// and options such as `shorterTurn` must be set before that.
Tween Play(std::shared_ptr<TweenTrack> track) { return Service<TweenPlayer>().Play(std::move(track)); }

Tween Straight(const Ref<Node>& node, const Aspect& aspect, TweenValue to, float seconds) {
  return Play(TrackOf<ValueTrack>(node, aspect, to, seconds));
}

// The flag makes the track shift its start by whole turns, so it never travels more than 180
// degrees, and it still ends on exactly `degrees`.
Tween ShorterTurn(const Ref<Node>& node, const Aspect& aspect, float degrees, float seconds) {
  const auto track = TrackOf<ValueTrack>(node, aspect, degrees, seconds);
  track->shorterTurn = true;
  return Play(track);
}

// The arc is added to the second number of the value, so the aspect must have its y there, as both
// position aspects do.
Tween Arcs(const Ref<Node>& node, const Aspect& aspect, Vec3 to, float height, float seconds, int jumps) {
  const auto track = TrackOf<JumpTrack>(node, aspect, to, seconds);
  track->height = height;
  track->jumps = jumps;
  return Play(track);
}

/// How strong each swing of a wobble is: from 1, falling evenly towards 0.
std::vector<float> FadingSwings(float seconds, int vibrato) {
  // One leg leads from one turning point to the next, and the last one leads back to rest. Two is
  // the least that leaves a swing: one out, one back. For example, 0.5 seconds at a vibrato of 10
  // give 5 legs.
  const int legs = std::max(static_cast<int>(seconds * static_cast<float>(vibrato)), 2);
  std::vector<float> strengths;
  // Stops before 1 because the final leg has no swing of its own. Five legs give the strengths 1,
  // 0.8, 0.6 and 0.4; `WobbleTrack` then adds a rest at either end, which makes five legs again.
  for (int left = legs; left > 1; --left) strengths.push_back(static_cast<float>(left) / static_cast<float>(legs));
  return strengths;
}

Tween Punch(const Ref<Node>& node, const Aspect& aspect, Vec2 by, float seconds, int vibrato, float elasticity) {
  std::vector<Vec2> swings;
  for (const float strength : FadingSwings(seconds, vibrato)) {
    // The count so far tells the side: even swings go along `by`, odd ones against it, weakened by
    // the elasticity. With `by` at 10, elasticity 0.5 and five legs, the offsets are 10, -4, 6 and
    // -2. At elasticity 0 the odd ones fall back to the start without crossing it.
    swings.push_back(by * strength * (swings.size() % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return Play(TrackOf<WobbleTrack>(node, aspect, std::move(swings), seconds));
}

Tween Shake(const Ref<Node>& node, const Aspect& aspect, Vec2 reach, float seconds, int vibrato) {
  constexpr float kScatterDegrees = 60;  // each swing goes roughly opposite to the one before
  // A reach along one axis only flips its sign. A random direction would shorten such swings, down
  // to nearly nothing when it points along the other axis.
  const bool oneAxis = reach.x == 0 || reach.y == 0;
  // With {1, 1} the reach keeps its full size, and its zero component stays zero. Otherwise the
  // first swing points anywhere around the circle.
  Vec2 direction = oneAxis ? Vec2{1, 1} : Vec2{1, 0}.Rotated(Random::Range(0.f, 360.f));
  std::vector<Vec2> swings;
  for (const float strength : FadingSwings(seconds, vibrato)) {
    swings.push_back(reach * direction * strength);
    // The minus applies to the rotated vector, so the next swing points between 120 and 240
    // degrees away from this one.
    direction = oneAxis ? -direction : -direction.Rotated(Random::Range(-kScatterDegrees, kScatterDegrees));
  }
  return Play(TrackOf<WobbleTrack>(node, aspect, std::move(swings), seconds));
}

}  // namespace

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds) { return Straight(node, kPosition, to, seconds); }
Tween Tween::MoveX(Ref<Node> node, float to, float seconds) { return Straight(node, kX, to, seconds); }
Tween Tween::MoveY(Ref<Node> node, float to, float seconds) { return Straight(node, kY, to, seconds); }
Tween Tween::LocalMove(Ref<Node> node, Vec3 to, float seconds) { return Straight(node, kLocalPosition, to, seconds); }
Tween Tween::LocalMoveX(Ref<Node> node, float to, float seconds) { return Straight(node, kLocalX, to, seconds); }
Tween Tween::LocalMoveY(Ref<Node> node, float to, float seconds) { return Straight(node, kLocalY, to, seconds); }

Tween Tween::Jump(Ref<Node> node, Vec3 to, float height, float seconds, int jumps) {
  return Arcs(node, kPosition, to, height, seconds, jumps);
}

Tween Tween::LocalJump(Ref<Node> node, Vec3 to, float height, float seconds, int jumps) {
  return Arcs(node, kLocalPosition, to, height, seconds, jumps);
}

// Waypoints have no z; the track keeps the z that the node had when it began.
Tween Tween::Path(Ref<Node> node, std::vector<Vec2> waypoints, float seconds) {
  return Play(TrackOf<PathTrack>(node, kPosition, std::move(waypoints), seconds));
}

Tween Tween::LocalPath(Ref<Node> node, std::vector<Vec2> waypoints, float seconds) {
  return Play(TrackOf<PathTrack>(node, kLocalPosition, std::move(waypoints), seconds));
}

Tween Tween::Scale(Ref<Node> node, float to, float seconds) { return Straight(node, kScale, to, seconds); }
Tween Tween::Scale(Ref<Node> node, Vec2 to, float seconds) { return Straight(node, kScale, to, seconds); }
Tween Tween::ScaleX(Ref<Node> node, float to, float seconds) { return Straight(node, kScaleX, to, seconds); }
Tween Tween::ScaleY(Ref<Node> node, float to, float seconds) { return Straight(node, kScaleY, to, seconds); }

// From 0 to 720 this does not turn at all, since both are the same heading. `Spin` makes two full
// turns of it.
Tween Tween::Rotate(Ref<Node> node, float degrees, float seconds) {
  return ShorterTurn(node, kRotation, degrees, seconds);
}

Tween Tween::WorldRotate(Ref<Node> node, float degrees, float seconds) {
  return ShorterTurn(node, kWorldRotation, degrees, seconds);
}

Tween Tween::Spin(Ref<Node> node, float degrees, float seconds) { return Straight(node, kRotation, degrees, seconds); }

// The offsets are added to the start value read at the first step, and each step writes the sum.
// Other writes to the same position are therefore overwritten while the punch runs.
Tween Tween::PunchPosition(Ref<Node> node, Vec2 by, float seconds, int vibrato, float elasticity) {
  return Punch(node, kLocalPosition, by, seconds, vibrato, elasticity);
}

Tween Tween::PunchScale(Ref<Node> node, Vec2 by, float seconds, int vibrato, float elasticity) {
  return Punch(node, kScale, by, seconds, vibrato, elasticity);
}

Tween Tween::ShakePosition(Ref<Node> node, Vec2 strength, float seconds, int vibrato) {
  return Shake(node, kLocalPosition, strength, seconds, vibrato);
}

// The zero as second component selects the one-axis case in `Shake`, so the swings alternate
// between the two directions of turning, with no random part.
Tween Tween::ShakeRotation(Ref<Node> node, float degrees, float seconds, int vibrato) {
  return Shake(node, kRotation, {degrees, 0}, seconds, vibrato);
}

// No object is read: the getter just returns `from`, and only the first number reaches `set`.
Tween Tween::Value(Ref<Owner> owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Custom(
      owner, [from] { return from; }, [set = std::move(set)](TweenValue value) { set(value.at[0]); }, to, seconds, 1);
}

// The owner only bounds the tween's life; what changes is up to the two functions. `get` is called
// once at most, when the track begins, while `set` is called for each shown moment. `axes` must
// cover the numbers in use, or distance and relative goals leave some out.
Tween Tween::Custom(Ref<Owner> owner, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                    TweenValue to, float seconds, int axes) {
  return Play(std::make_shared<ValueTrack>(*owner, TweenChannel{std::move(get), std::move(set), axes}, to, seconds));
}

// A timer drives no value: it is a sequence that holds just a wait, with `then` run on completion.
Tween Tween::Timer(Ref<Owner> owner, float seconds, Action then) {
  return Sequence(owner).Wait(seconds).OnComplete(std::move(then));
}

}  // namespace platform
