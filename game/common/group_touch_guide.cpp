/*
 * Counts idle time each frame and, when the interval is reached, animates one active object picked
 * at random, or the whole list as a wave. Play and Pause switch the counting, while the list and
 * its rest scales change separately. The single-object hints go through PointOut, which also plays
 * the sound and calls onStartGuide; the wave makes that call itself.
 */
#include "game/common/group_touch_guide.h"

#include <algorithm>

#include "module/sound/sound.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {

namespace {

constexpr float kLegSeconds = 0.2f;

}  // namespace

void GroupTouchGuide::Play(float delayTime) {
  _isPlaying = true;
  // The counter starts partway along: with an interval of 4 and a delay of 1.5 it begins at 2.5,
  // leaving 1.5 s. A delay longer than the interval starts it below zero.
  _waitingTime = interval - delayTime;
}

void GroupTouchGuide::Pause() {
  _isPlaying = false;
  _waitingTime = 0;
}

void GroupTouchGuide::AddObject(Ref<Node> object) {
  const Ref<Object> added = object->GetObject();
  // Updated even for an object already listed, whereas its entry in _originObjScale keeps the
  // scale from its first adding.
  _originScale = added->Scale();
  if (std::find(touchObjects.begin(), touchObjects.end(), added) != touchObjects.end()) return;
  touchObjects.push_back(added);
  _originObjScale.emplace_back(added, _originScale);
}

void GroupTouchGuide::RemoveObject(Ref<Node> object) {
  const Object* removed = object ? &object->GetObject() : nullptr;
  std::erase(touchObjects, removed);
  std::erase_if(_originObjScale, [&](const auto& entry) { return entry.first == removed; });
  _waitingTime = 0;
}

void GroupTouchGuide::RemoveAllObject() {
  RemoveAllObjectNoReset();
  _waitingTime = 0;
}

void GroupTouchGuide::RemoveAllObjectNoReset() {
  touchObjects.clear();
  _originObjScale.clear();
}

void GroupTouchGuide::Describe(Fields& fields) {
  fields("interval", interval);
  fields("scale", scale);
  fields("soundKey", soundKey);
  fields("type", type);
}

void GroupTouchGuide::OnFrame() {
  if (!_isPlaying) return;
  _waitingTime += Time::Delta();
  if (_waitingTime < interval) return;
  const auto active = ActiveObjects();
  if (type == kSoundOnly && active.empty()) return;  // it comes as soon as there is something to point at
  if (type == kWaveScale) {
    Tween_TouchGuide_Wait_WaveScale();
  } else if (!active.empty()) {
    // With nothing active no hint is given, yet the counter is still reset, so the next look comes
    // a full interval later.
    PointOut(active[_random.Range(0, static_cast<int>(active.size()))]);
  }
  _waitingTime = 0;
}

std::vector<Ref<Object>> GroupTouchGuide::ActiveObjects() const {
  // Filters a copy, so an inactive object stays listed and can be hinted at once it is active
  // again.
  auto active = touchObjects;
  std::erase_if(active, [](const Ref<Object>& object) { return !object || !object->IsActiveSelf(); });
  return active;
}

void GroupTouchGuide::PointOut(const Ref<Object>& object) {
  switch (type) {
    case kPingpong: Tween_TouchGuide_Wait_Pingpong(object); break;
    case kRotate: Tween_TouchGuide_Wait_Rotate(object); break;
    case kScaleEx: Tween_TouchGuide_Wait_ScaleEx(object); break;
    case kSoundOnly: break;
    // Takes kScale and any number without a case of its own.
    default: Tween_TouchGuide_Wait_Scale(object, _originScale);
  }
  if (type != kPingpong) Sound::PlayIfSet(soundKey);
  onStartGuide();
}

void GroupTouchGuide::Tween_TouchGuide_Wait_Scale(const Ref<Object>& object, Vec2 restScale) {
  // An even number of legs ends at the scale the object started from.
  Tween::Scale(object, restScale * scale, kLegSeconds).Linear().Yoyo(4);
}

void GroupTouchGuide::Tween_TouchGuide_Wait_ScaleEx(const Ref<Object>& object) {
  for (const auto& [listed, restScale] : _originObjScale) {
    // Uses the object's own rest scale: at 0.5 and a factor of 1.2 it pops to 0.6, where the wave
    // would take it to 1.2.
    if (listed == object) Tween_TouchGuide_Wait_Scale(object, restScale);
  }
}

void GroupTouchGuide::Tween_TouchGuide_Wait_Pingpong(const Ref<Object>& object) {
  constexpr float kDip = -0.1f;
  Tween::MoveY(object, kDip, kLegSeconds).Relative().Linear().Yoyo(4);
}

void GroupTouchGuide::Tween_TouchGuide_Wait_Rotate(const Ref<Object>& object) {
  constexpr float kDegrees = 10;
  constexpr float kSeconds = 0.1f;
  // Tilts one way and back, then the other way and back, one after the other.
  Tween::SequenceOn(object)
      .Append(Tween::Rotate(object, kDegrees, kSeconds).Yoyo(2))
      .Append(Tween::Rotate(object, -kDegrees, kSeconds).Yoyo(2));
}

void GroupTouchGuide::Tween_TouchGuide_Wait_WaveScale() {
  constexpr float kStagger = 0.1f;
  const Sequence wave = Tween::Sequence(this).Call(onStartGuide);
  // Starts fall at 0, 0.1, 0.2 s and so on. An empty entry still uses up its slot.
  for (float at = 0; const Ref<Object>& object : touchObjects) {
    if (object) wave.Insert(at, Tween::Scale(object, scale, kLegSeconds).Linear().Yoyo(2));
    at += kStagger;
  }
}

}  // namespace Game::Wardling::Scripts::Common
