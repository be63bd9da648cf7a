// The handle's settings and controls. The tweens themselves are made in tween_kinds.cpp.
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/core/service.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_player.h"
#include "platform/tween/value_track.h"

namespace platform {
namespace {

using Tracks = std::vector<std::shared_ptr<TweenTrack>>;

// Goes by owner alone, so values, timers and sequences are found as well as moves.
Tracks OwnedBy(const Owner* owner) {
  return Service<TweenPlayer>().Matching([&](const TweenTrack& track) { return track.IsOwnedBy(owner); });
}

// Tracks that move a node are owned by its object, not by the node. An empty node gives an empty
// list.
Tracks Moving(const Ref<Node>& node) { return node ? OwnedBy(&node->GetObject()) : Tracks{}; }

// The list shares ownership, so each track stays in memory until its `Kill` has returned.
void KillEach(const Tracks& tracks) {
  for (const auto& track : tracks) track->Kill();
}

}  // namespace

// Locking is not enough, since a track that has ended may still be held elsewhere. The returned
// pointer keeps the track in memory while the caller works on it.
std::shared_ptr<TweenTrack> Tween::Live() const {
  auto track = _track.lock();
  return track && track->IsAlive() ? track : nullptr;
}

Tween Tween::Ease(EaseCurve curve) const {
  if (const auto track = Live()) track->ease = std::move(curve);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (const auto track = Live()) track->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
  if (const auto track = Live()) {
    // A negative count means endless and 0 is raised to 1, so at least one pass is asked for.
    track->loops = count < 0 ? kEndless : std::max(count, 1);
    track->loopKind = kind;
  }
  return *this;
}

// The cast gives null for an ended tween and also for a track of another kind, such as a timeline;
// both are left as they are.
Tween Tween::From(TweenValue start) const {
  if (const auto track = std::dynamic_pointer_cast<ValueTrack>(Live())) track->SetFrom(start);
  return *this;
}

Tween Tween::Relative() const {
  if (const auto track = std::dynamic_pointer_cast<ValueTrack>(Live())) track->relative = true;
  return *this;
}

// Only marks the track, and like `From` and `Relative` it has no effect on a sequence.
Tween Tween::SpeedBased() const {
  if (const auto track = std::dynamic_pointer_cast<ValueTrack>(Live())) track->speedBased = true;
  return *this;
}

Tween Tween::Id(int id) const {
  if (const auto track = Live()) track->id = id;
  return *this;
}

Tween Tween::OnStart(Action action) const {
  if (const auto track = Live()) track->onStart.push_back(std::move(action));
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (const auto track = Live()) track->onUpdate.push_back(std::move(action));
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (const auto track = Live()) track->onComplete.push_back(std::move(action));
  return *this;
}

// Has an effect on path tracks only; on other tweens the listener is dropped without notice.
Tween Tween::OnWaypoint(Callback<int> reached) const {
  if (const auto track = std::dynamic_pointer_cast<PathTrack>(Live())) track->onWaypoint.Add(std::move(reached));
  return *this;
}

// Sets a flag on the track and leaves its other settings alone; `IsPlaying` reads the same flag.
Tween Tween::Pause() const {
  if (const auto track = Live()) track->paused = true;
  return *this;
}

Tween Tween::Resume() const {
  if (const auto track = Live()) track->paused = false;
  return *this;
}

Tween Tween::SetTimeScale(float scale) const {
  if (const auto track = Live()) track->timeScale = scale;
  return *this;
}

void Tween::Kill() const {
  if (const auto track = Live()) track->Kill();
}

void Tween::Complete() const {
  if (const auto track = Live()) track->Complete();
}

bool Tween::IsAlive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  const auto track = Live();
  return track && !track->paused;
}

// Locks the track directly instead of through `Live`, so one that has ended but is still held can
// report its progress. A result of 0 may also mean that the track is gone.
float Tween::Progress() const {
  const auto track = _track.lock();
  return track ? track->Progress() : 0;
}

void Tween::Kill(Ref<Node> node) { KillEach(Moving(node)); }

void Tween::Complete(Ref<Node> node) {
  for (const auto& track : Moving(node)) {
    // Completing one track runs its listeners, which may end others in the list, so each is
    // checked just before its turn.
    if (track->IsAlive()) track->Complete();
  }
}

// Looks for tracks owned by the node's object, so a sequence from `SequenceOn` counts even if it
// holds only waits.
bool Tween::IsTweening(Ref<Node> node) { return !Moving(node).empty(); }

void Tween::KillOwnedBy(Ref<Owner> owner) { KillEach(OwnedBy(owner.OrNull())); }

int Tween::NewId() { return Service<TweenPlayer>().NewId(); }

// An id of 0 matches nothing, so passing it by mistake cannot end every tween without a tag.
void Tween::KillId(int id) {
  KillEach(Service<TweenPlayer>().Matching([id](const TweenTrack& track) { return id != 0 && track.id == id; }));
}

void Tween::KillAll() {
  KillEach(Service<TweenPlayer>().Matching([](const TweenTrack&) { return true; }));
}

}  // namespace platform
