#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/render/renderer.h"
#include "platform/skeleton/bone.h"
#include "platform/skeleton/figure.h"
#include "platform/skeleton/playback.h"
#include "platform/skeleton/rig_fields.h"
#include "platform/skeleton/slot.h"
#include "platform/skeleton/track.h"

namespace platform {

// A named moment of an animation that was just passed.
struct AnimationEvent {
  std::string name;
  std::string animation;
};

// Plays and draws a rig (docs/rigs.md). Tint, alpha, order, mask and material are the renderer's. Every call also
// works on an inactive one, whose clock stands still. A name that the rig lacks is reported as missing and changes
// nothing.
class Skeleton : public Renderer {
 public:
  // Replaces what the track plays and has queued; none of that completes. Higher tracks lie over lower ones.
  Playback Play(std::string_view animation, bool loop = false, int track = 0);
  Playback Loop(std::string_view animation) { return Play(animation, true); }
  // Follows the track's last entry: at the end of its present loop, or `delay` seconds after its start.
  Playback Queue(std::string_view animation, bool loop = false, float delay = 0, int track = 0);
  // Nothing completes, the pose goes back to rest, and the next animation starts without mixing.
  void ClearTrack(int track = 0);

  Playback Current(int track = 0);
  // Stays after a one-shot has ended; empty when the track is clear.
  std::string AnimationName(int track = 0) { return Current(track).Name(); }
  bool HasAnimation(std::string_view animation) const;
  // In seconds.
  float Duration(std::string_view animation) const;

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  // Seconds over which an animation set from now on takes over from the last.
  void SetDefaultMix(float seconds) { _mix = seconds; }

  // Starts afresh with another rig: at rest, and in the present skin if that rig has it.
  void SetRig(std::string_view rig);
  bool HasRig() const { return _rig != nullptr; }
  // Also resets the slots.
  void SetSkin(std::string_view skin);
  std::string SkinName();
  // Forgets the attachments and slot colours that code has set.
  void ResetSlots();

  Bone FindBone(std::string_view name);
  Slot FindSlot(std::string_view name);
  // These three report nothing.
  bool HasBone(std::string_view name) const;
  bool HasSlot(std::string_view name) const;
  bool HasAttachment(std::string_view slot, std::string_view attachment) const;

  // Round all that it shows now, in the object's own space.
  Rect LocalBounds();

  void Draw(DrawList& list) override;
  // rig, animation, order (and the renderer's others), skin, loop (true), timeScale, mix.
  void Describe(Fields& fields) override;
  void Inspect(ObjectReport& report) const override;

  // The engine's step: advances every running skeleton, then moves the bone followers.
  static void StepAll();

  Event<const AnimationEvent&> onEvent;

 protected:
  void OnEnable() override;

 private:
  friend class Bone;
  friend class Playback;
  friend class Slot;

  static constexpr float kDefaultMix = 0.15f;

  // Applies the scene's fields on first use, which may come before the object was ever active. False without a rig.
  bool Prepare();
  const Motion* FindAnimation(std::string_view name) const;
  Track::Entry NewEntry(std::string_view name, const Motion& motion, bool loop);
  Track& TrackAt(int track);
  Track::Entry* FindEntry(int id);
  void Announce(std::string_view animation) const;
  void Advance(float seconds);
  void AdvanceTrack(int track, float seconds);

  // The figure, solved only now if anything has changed since it last was.
  const Figure& Posed();
  Figure& Edit();

  std::shared_ptr<const Rig> _rig;
  NameInRig _firstAnimation{&_rig, NameInRig::Kind::kAnimation};
  NameInRig _skin{&_rig, NameInRig::Kind::kSkin};
  bool _loop = true;
  float _timeScale = 1;
  float _mix = kDefaultMix;

  Figure _figure;
  std::vector<Track> _tracks;
  // Seconds; runs what goes on whatever is played, such as blinking.
  double _clock = 0;
  int _lastEntryId = 0;
  bool _prepared = false;
  bool _stale = true;
};

}  // namespace platform
