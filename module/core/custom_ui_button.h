// The game's button: it clicks, shrinks while pressed, and ignores a press that comes too soon after the last.
#pragma once

#include <optional>

#include "module/core/ui_button_state.h"
#include "platform/core/event.h"
#include "platform/tween/tween.h"

namespace platform {
class AudioSource;
class Image;
}  // namespace platform

namespace Tarvo::Module::Core {

class CustomUIButton : public UIButtonState {
 public:
  static constexpr float INACTIVE_SIZE = 1;
  static constexpr float ACTIVE_SIZE = 0.8f;
  static constexpr float SCALING_DURATION = 0.3f;

  Ref<Image> scaleTarget;  // the first image on or under the button, unless the scene names another
  Ref<AudioSource> audioSource;
  bool isBasedScale = false;  // animate the image's scale, and so its children, instead of its rectangle
  bool once = false;          // complete at most once each time it is enabled
  bool Interactouble = true;
  float inactiveSize = INACTIVE_SIZE;
  float activeSize = ACTIVE_SIZE;
  Event<> onPress;
  Event<> onRelease;   // at every lift of the finger, also off the button and after an ignored press
  Event<> onComplete;  // a press released over the button, or the back key
  bool PlayedOnce = false;
  int pressAllowElapsedMilliSec = 1000;

  void OnComplete();

  // Takes the image's present size and scale as those it rests at.
  void ResetTargetSize();

  void PlayInstanceSound();
  void SetScaleAcitve() { ScaleTo(activeSize); }
  void SetScaleInActive(const Action& endCallback = {});  // calls back first, then grows

  void OnPointerEnter(const PointerEvent& eventData) override;
  void OnPointerExit(const PointerEvent& eventData) override;
  void OnPointerDown(const PointerEvent& eventData) override;
  void OnPointerUp(const PointerEvent& eventData) override;
  bool AnswersPress() const override { return Interactouble && !IsTooSoon(); }
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override { PlayedOnce = false; }

 private:
  long MillisecondsSincePress() const;
  bool IsTooSoon() const { return _pressedAt && MillisecondsSincePress() < pressAllowElapsedMilliSec; }
  void ScaleTo(float factor);
  void MovePivot(Vec2 pivot);
  void RestorePivot();

  bool _isPressed = true;
  bool _isEnter = true;
  std::optional<double> _pressedAt;  // real time
  Vec2 _originTargetSize;
  Vec2 _originTargetScale;
  std::optional<Vec2> _restingPivot;  // while the image is scaled about its centre
  Tween _scaling;
};

}  // namespace Tarvo::Module::Core
