/*
 * Plays skeleton animations and tweens what the skeleton shows: its alpha, a fill colour, and the
 * colour, alpha or attachment of single slots. Plain playing goes through the SetAnimation that
 * takes a track, which logs a missing animation, and SetReverseAnimation builds on it. The fades
 * share DoBlinkSpine. Most tweens are tied to the skeleton and capture the slot or playback they
 * drive, which is looked up once at the call.
 */
#include "game/common/ui_setter.h"
#include "platform/core/log.h"

namespace Game::Wardling::Scripts::Common {

Playback UISetter::SetAnimation(const Ref<Skeleton>& skeleton, std::string_view aniName, bool loop, Action callback) {
  return SetAnimation(0, skeleton, aniName, loop, std::move(callback));
}

Playback UISetter::SetAnimation(int track, const Ref<Skeleton>& skeleton, std::string_view aniName, bool loop,
                                Action callback) {
  const Playback playback = skeleton->Play(aniName, loop, track);
  // A missing animation is only logged. The empty playback still goes back to the caller, who can
  // test it as SetReverseAnimation does.
  if (!playback) Log::Info("{0} has no animation \"{1}\"", skeleton->Path(), aniName);
  return playback.OnComplete(std::move(callback));
}

void UISetter::SetDifferentAnimation(const Ref<Skeleton>& skeleton, std::string_view aniName, bool loop,
                                     Action callback) {
  // When the animation is already the current one it is not restarted, and the callback is dropped
  // without being called.
  if (skeleton->AnimationName() != aniName) skeleton->Play(aniName, loop).OnComplete(std::move(callback));
}

// Runs the animation backwards by tweening its time from the end to 0. An animation of 2 seconds
// with a durationRate of 0.5 takes 1 second. If there is no such animation, the callback is not
// called.
void UISetter::SetReverseAnimation(const Ref<Skeleton>& skeleton, std::string_view aniName, float durationRate,
                                   Action callback) {
  const Playback playback = SetAnimation(skeleton, aniName, false);
  if (!playback) return;
  const float length = playback.Duration();
  // With a time scale of 0 the playback does not advance by itself, so the tween alone sets its
  // time.
  playback.SetTimeScale(0).SetTime(length);
  Tween::Value(skeleton, length, 0, length * durationRate, [playback](float time) { playback.SetTime(time); })
      .OnComplete(skeleton->Then([skeleton] { skeleton->Current().SetTimeScale(1); }))
      .OnComplete(std::move(callback));
}

Tween UISetter::DoFadeSpine(const Ref<Skeleton>& skeleton, float fromValue, float endValue, float duration,
                            Action completeCallback) {
  // A fade is a blink of a single pass.
  return DoBlinkSpine(skeleton, fromValue, endValue, duration, 1, std::move(completeCallback));
}

// Each pass turns back on the last, so an odd `loop` ends at endValue and an even one at
// fromValue.
Tween UISetter::DoBlinkSpine(const Ref<Skeleton>& skeleton, float fromValue, float endValue, float duration, int loop,
                             Action completeCallback) {
  return Tween::Fade(skeleton, endValue, duration)
      .From(fromValue)
      .Linear()
      .Yoyo(loop)
      .OnComplete(std::move(completeCallback));
}

Tween UISetter::DoFillColorSpine(const Ref<Skeleton>& skeleton, float fromValue, float endValue, Color color,
                                 float duration, int loop, Action completeCallback) {
  // The fill material has to be in place before its colour and phase are set. Nothing here puts
  // the former material back afterwards.
  skeleton->SetMaterial(Material(Shader::Fill));
  skeleton->EditMaterial().SetColor("_FillColor", color);
  const auto setPhase = [skeleton](float phase) { skeleton->EditMaterial().SetFloat("_FillPhase", phase); };
  // Sets the starting phase at once, rather than leaving it to the tween's first step.
  setPhase(fromValue);
  return Tween::Value(skeleton, fromValue, endValue, duration, setPhase)
      .Linear()
      .Yoyo(loop)
      .OnComplete(std::move(completeCallback));
}

// The getter supplies the slot's present colour as the start, so there is no fromValue to pass.
void UISetter::SetSlotColor(const Ref<Skeleton>& skeleton, std::string_view slotName, Color value, float duration) {
  const Slot slot = skeleton->FindSlot(slotName);
  Tween::Custom(
      skeleton, [slot] { return slot.GetColor(); },
      [slot](TweenValue color) { slot.SetColor(static_cast<Color>(color)); }, value, duration);
}

void UISetter::SetSlotAlpha(const Ref<Skeleton>& skeleton, std::string_view slotName, float value, float duration) {
  const Slot slot = skeleton->FindSlot(slotName);
  Tween::Custom(
      skeleton, [slot] { return slot.Alpha(); }, [slot](TweenValue alpha) { slot.SetAlpha(static_cast<float>(alpha)); },
      value, duration, 1);
}

void UISetter::SetAttachment(const Ref<Skeleton>& skeleton, std::string_view slotName,
                             std::string_view attachmentName) {
  // An empty name goes to the slot unchecked. Any other name must exist for that slot, or the slot
  // keeps the attachment it has.
  if (!attachmentName.empty() && !skeleton->HasAttachment(slotName, attachmentName)) {
    Log::Error("Slot for slot '{0}' not found!", slotName);
    return;
  }
  skeleton->FindSlot(slotName).SetAttachment(attachmentName);
}

}  // namespace Game::Wardling::Scripts::Common
