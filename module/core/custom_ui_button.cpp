/*
 * Turns pointer events into a button's press, release and complete events, with a click sound and
 * a scaling picture. An accepted press plays the click, fires onPress and scales the picture to
 * activeSize; lifting the finger fires onRelease and, if it is still on the pressed button,
 * completes and scales back. ScaleTo works from the resting size and scale that ResetTargetSize
 * recorded.
 */
#include "module/core/custom_ui_button.h"

#include <cmath>
#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::Core {
namespace {

constexpr std::string_view kClickClip = "PopupResources/Sound/DefaultButton";
constexpr float kSoundLingerSeconds = 1;
constexpr Vec2 kCenter{0.5f, 0.5f};

}  // namespace

void CustomUIButton::OnCreate() {
  if (!scaleTarget) scaleTarget = GetInChildren<Image>(Search::All);
  ResetTargetSize();
}

void CustomUIButton::ResetTargetSize() {
  _originTargetSize = scaleTarget->GetWidget()->SizeDelta();
  _originTargetScale = scaleTarget->Scale();
}

void CustomUIButton::OnPointerEnter(const PointerEvent&) {
  if (Interactouble) _isEnter = true;
}

void CustomUIButton::OnPointerExit(const PointerEvent&) {
  if (!Interactouble) return;
  _isEnter = false;
  if (_isPressed) SetScaleInActive();
}

void CustomUIButton::OnPointerDown(const PointerEvent&) {
  if (!Interactouble) return;
  if (IsTooSoon()) {
    Log::Info("연타하지마세요");
    return;
  }
  // Ignored presses return before this, so they do not lengthen the wait. With the default 1000
  // ms, after a press at 0 one at 600 is ignored and one at 1100 is accepted.
  if (!_pressedAt || MillisecondsSincePress() > pressAllowElapsedMilliSec) _pressedAt = Time::RealNow();
  PlayInstanceSound();
  onPress();
  _isPressed = true;
  if (_isEnter) SetScaleAcitve();
}

void CustomUIButton::OnPointerUp(const PointerEvent&) {
  if (!Interactouble) return;
  onRelease();
  // OnPointerExit clears `_isEnter`, so a finger lifted off the button does not complete it; the
  // picture was already scaled back on leaving.
  if (_isEnter && _isPressed) SetScaleInActive(Then(&CustomUIButton::OnComplete));
  _isPressed = false;
}

void CustomUIButton::OnComplete() {
  if (once && std::exchange(PlayedOnce, true)) return;
  onComplete();
}

long CustomUIButton::MillisecondsSincePress() const { return std::lround((Time::RealNow() - *_pressedAt) * 1000); }

// The click is the button's own: the sound manager's volumes and mute flags do not reach it.
void CustomUIButton::PlayInstanceSound() {
  const AudioClip clip = AudioClip::Find(kClickClip);
  if (!clip) return;
  audioSource = Object::Create("CustomUI Button Instance SoundSource")->Add<AudioSource>();
  audioSource->clip = clip;
  audioSource->playOnCreate = false;
  audioSource->Play();
  audioSource->After(clip.Length() + kSoundLingerSeconds, &Node::Destroy);
}

void CustomUIButton::SetScaleInActive(const Action& endCallback) {
  endCallback();
  ScaleTo(inactiveSize);
}

void CustomUIButton::ScaleTo(float factor) {
  const Ref<Widget> target = scaleTarget->GetWidget();
  // Ends the running tween before another takes over the same picture. The new goal comes from the
  // resting values, so interruptions do not add up: a resting width of 100 goes to 80 at factor
  // 0.8, whatever the present width.
  _scaling.Kill();
  if (!isBasedScale) {
    _scaling = Tween::Property(target, &Widget::SizeDelta, &Widget::SetSizeDelta, _originTargetSize * factor,
                               SCALING_DURATION);
    return;
  }
  // Kept until RestorePivot takes it, so that a press while the picture is still growing does not
  // record the centre as the resting pivot.
  if (!_restingPivot) _restingPivot = target->Pivot();
  MovePivot(kCenter);
  _scaling = Tween::Scale(target, _originTargetScale * factor, SCALING_DURATION);
  if (factor == inactiveSize) _scaling.OnComplete(Then(&CustomUIButton::RestorePivot));
}

// The picture stays where it is.
void CustomUIButton::MovePivot(Vec2 pivot) {
  const Ref<Widget> target = scaleTarget->GetWidget();
  // The anchored position refers to the pivot, so both must move together: from pivot 0 to 0.5, a
  // picture 100 wide at scale 1 needs its position moved by 50.
  const Vec2 shift = (pivot - target->Pivot()) * target->SizeDelta() * _originTargetScale;
  const Vec2 position = target->AnchoredPosition() + shift;
  target->SetPivot(pivot);
  target->SetAnchoredPosition(position);
  target->RebuildLayout();
}

void CustomUIButton::RestorePivot() { MovePivot(std::exchange(_restingPivot, std::nullopt).value_or(kCenter)); }

void CustomUIButton::Describe(Fields& fields) {
  fields("scaleTarget", scaleTarget);
  fields("isBasedScale", isBasedScale);
  fields("once", once);
  fields("Interactouble", Interactouble);
  fields("inactiveSize", inactiveSize);
  fields("activeSize", activeSize);
  fields("pressAllowElapsedMilliSec", pressAllowElapsedMilliSec);
}

}  // namespace Tarvo::Module::Core
