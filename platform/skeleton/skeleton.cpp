/*
 * Runs tracks of animations on a rig and draws the resulting figure. Public calls go through
 * Prepare where they need the figure or tracks, which sets both up from the scene's fields on
 * first use. Playing, stepping and editing only mark the pose stale; Posed solves it when bounds
 * or drawing ask for it, so several changes in a frame cost one solve. Listeners run in the middle
 * of a step and may change the tracks, which is why entries are found by id.
 */
#include "platform/skeleton/skeleton.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/rig.h"
#include "platform/skeleton/running.h"

namespace platform {
namespace {

// Gives each skeleton's clock a head start of its own, so that a crowd does not blink as one.
struct HeadStarts {
  // Shorter than the 2.6 seconds to a rig's first blink, so no skeleton starts with its eyes shut.
  static constexpr float kLongest = 2.4f;

  RandomStream random;
};

}  // namespace

void Skeleton::Describe(Fields& fields) {
  // Has to come before the animation and skin, whose names are checked against it.
  fields("rig", _rig);
  fields("animation", _firstAnimation);
  Renderer::Describe(fields);
  fields("skin", _skin);
  fields("loop", _loop);
  fields("timeScale", _timeScale);
  fields("mix", _mix);
}

void Skeleton::Inspect(ObjectReport& report) const {
  if (!_tracks.empty() && _tracks.front().Current()) report.animation = _tracks.front().Current()->name;
}

void Skeleton::OnEnable() {
  Running<Skeleton>::Add(*this);
  Prepare();
}

bool Skeleton::Prepare() {
  // The flag is set before the work, because Play below comes back here through TrackAt. Without a
  // rig it stays unset, so that a rig given later is still prepared.
  if (!_rig || std::exchange(_prepared, true)) return _rig != nullptr;
  // An empty or unknown skin gives -1, which becomes the first skin.
  _figure = Figure(*_rig, std::max(0, _rig->SkinIndex(_skin.text)));
  _clock = Service<HeadStarts>().random.Range(0.f, HeadStarts::kLongest);
  _stale = true;
  if (!_firstAnimation.text.empty()) Play(_firstAnimation.text, _loop);
  return true;
}

void Skeleton::SetRig(std::string_view rig) {
  std::shared_ptr<const Rig> found = Rig::Find(rig);
  if (!found) return Log::Missing("rig", rig);
  _rig = std::move(found);
  // Entries point to motions that belong to the rig they were made from, so none may be kept for
  // the new one.
  _tracks.clear();
  _prepared = false;
  // If the new rig has the first animation too, Prepare plays it; otherwise the name is dropped,
  // so nothing is reported as missing.
  if (!HasAnimation(_firstAnimation.text)) _firstAnimation.text.clear();
  Prepare();
}

void Skeleton::SetSkin(std::string_view skin) {
  const int index = Prepare() ? _rig->SkinIndex(skin) : -1;
  if (index < 0) return Log::Missing("skin", skin);
  _skin.text = skin;
  Edit().SetSkin(index);
}

std::string Skeleton::SkinName() { return Prepare() ? _rig->Skins()[_figure.Skin()] : ""; }

void Skeleton::ResetSlots() {
  // Setting the present skin again is what resets the slots.
  if (Prepare()) Edit().SetSkin(_figure.Skin());
}

bool Skeleton::HasBone(std::string_view name) const { return _rig && _rig->BoneIndex(name) != kNoBone; }

bool Skeleton::HasSlot(std::string_view name) const {
  return HasBone(name) && !_rig->Bones()[_rig->BoneIndex(name)].attachments.empty();
}

bool Skeleton::HasAttachment(std::string_view slot, std::string_view attachment) const {
  return HasBone(slot) && _rig->AttachmentIndex(_rig->BoneIndex(slot), attachment) != kNoAttachment;
}

Bone Skeleton::FindBone(std::string_view name) {
  if (Prepare() && HasBone(name)) return {*this, _rig->BoneIndex(name)};
  Log::Missing("bone", name);
  return {};
}

Slot Skeleton::FindSlot(std::string_view name) {
  if (HasSlot(name)) return Slot(FindBone(name));
  Log::Missing("slot", name);
  return {};
}

// Looks only for a definition and composes nothing, so an animation that is wrongly written still
// counts as present.
bool Skeleton::HasAnimation(std::string_view animation) const { return _rig && _rig->Definition(animation) >= 0; }

const Motion* Skeleton::FindAnimation(std::string_view name) const {
  const Motion* motion = nullptr;
  // Composing may throw. `motion` is set only when it succeeds, so a failed one goes on to be
  // reported as missing.
  if (_rig) Guarded([&] { motion = _rig->Animation(name); });
  if (!motion) Log::Missing("animation", name);
  return motion;
}

float Skeleton::Duration(std::string_view animation) const {
  const Motion* motion = FindAnimation(animation);
  return motion ? motion->length : 0;
}

Playback Skeleton::Play(std::string_view animation, bool loop, int track) {
  // Found before the track is touched, so an unknown name leaves what is playing alone.
  const Motion* motion = FindAnimation(animation);
  if (!motion) return {};
  Track& target = TrackAt(track);
  target.Start(NewEntry(animation, *motion, loop));
  _stale = true;
  Announce(target.Current()->name);
  return {this, _lastEntryId};
}

Playback Skeleton::Queue(std::string_view animation, bool loop, float delay, int track) {
  // With nothing to follow, it starts at once and `delay` plays no part.
  if (!Current(track)) return Play(animation, loop, track);
  const Motion* motion = FindAnimation(animation);
  if (!motion) return {};
  Track::Entry entry = NewEntry(animation, *motion, loop);
  entry.delay = delay;
  TrackAt(track).Enqueue(std::move(entry));
  return {this, _lastEntryId};
}

void Skeleton::ClearTrack(int track) {
  TrackAt(track) = {};
  _stale = true;
}

Playback Skeleton::Current(int track) {
  const Track::Entry* entry = TrackAt(track).Current();
  return entry ? Playback(this, entry->id) : Playback();
}

Track::Entry Skeleton::NewEntry(std::string_view name, const Motion& motion, bool loop) {
  // Ids rise across all tracks and are not reset with the rig, so an old handle cannot match a
  // newer entry.
  return {++_lastEntryId, std::string(name), &motion, loop, _mix};
}

Track& Skeleton::TrackAt(int track) {
  Prepare();
  const auto index = static_cast<std::size_t>(std::max(track, 0));
  // Asking for track 2 first also creates 0 and 1. Growing may move the tracks, so a reference or
  // entry pointer from before must not be used after.
  if (index >= _tracks.size()) _tracks.resize(index + 1);
  return _tracks[index];
}

Track::Entry* Skeleton::FindEntry(int id) {
  for (Track& track : _tracks) {
    if (Track::Entry* entry = track.Find(id)) return entry;
  }
  return nullptr;
}

void Skeleton::Announce(std::string_view animation) const {
  Trace::Emit("animation", {{"path", Path()}, {"name", animation}});
}

void Skeleton::StepAll() {
  Rig::ForgetUnused();
  Running<Skeleton>::ForEach([](Skeleton& skeleton) { skeleton.Advance(Time::Delta()); });
  // Followers move last, when the skeletons have reached this frame's time.
  BoneFollower::StepAll();
}

void Skeleton::Advance(float seconds) {
  // A negative scale stops this clock instead of turning it back. The tracks get the plain seconds
  // and the scale separately.
  _clock += seconds * std::max(_timeScale, 0.f);
  _stale = true;
  // The size is read again on each round, since a listener may add tracks.
  for (int track = 0; track < static_cast<int>(_tracks.size()); ++track) AdvanceTrack(track, seconds);
}

// A listener may do anything to the tracks, so the entry is looked up anew after each.
void Skeleton::AdvanceTrack(int track, float seconds) {
  if (!_tracks[track].Current()) return;
  const int id = _tracks[track].Current()->id;
  for (const std::optional<std::string>& event : _tracks[track].Advance(seconds, _timeScale)) {
    const Track::Entry* entry = FindEntry(id);
    if (!entry) return;
    // An entry without a name marks the end of a loop or one-shot.
    if (event) {
      onEvent({*event, entry->name});
    } else {
      entry->onComplete();
    }
  }
  // The last listener may have replaced the entry, and then the queue is no longer this entry's to
  // start.
  if (FindEntry(id) && _tracks[track].StartQueued()) {
    _stale = true;
    Announce(_tracks[track].Current()->name);
  }
}

const Figure& Skeleton::Posed() {
  if (!std::exchange(_stale, false)) return _figure;
  Pose pose = _figure.Rest();
  // Tracks apply in rising order, each on the pose left by those below; the flag tells the first
  // from the rest. Habits follow, because blinking depends on the attachment that the animations
  // have chosen.
  for (const Track& track : _tracks) track.Apply(pose, &track != &_tracks.front());
  _rig->ApplyHabits(_clock, pose);
  _figure.Solve(pose);
  return _figure;
}

Figure& Skeleton::Edit() {
  _stale = true;
  return _figure;
}

Rect Skeleton::LocalBounds() { return Prepare() ? Posed().Bounds() : Rect{}; }

void Skeleton::Draw(DrawList& list) {
  if (Prepare()) Posed().Draw(list);
}

}  // namespace platform
