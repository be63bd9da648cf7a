/*
 * Reads the input in each frame and starts an iris effect through the manager's extension. While
 * one runs, _isFocusing makes OnFrame return early, until EndFocus is called back.
 */
#include "module/screen_effect/demo/focus_test_1.h"

#include "module/screen_effect/screen_effect_manager.h"
#include "platform/input/input.h"

namespace Tarvo::Module::ScreenEffect {

void FocusTest1::Describe(Fields& fields) {
  fields("focusTexture", focusTexture);
  fields("focusInAnimationCurve", focusInAnimationCurve);
  fields("focusOutAnimationCurve", focusOutAnimationCurve);
}

void FocusTest1::OnFrame() {
  constexpr float kSeconds = 1;
  if (_isFocusing) return;
  ScreenExtension& effects = *ScreenEffectManager::Instance().Extension;
  if (const auto& pointers = platform::Input::Pointers(); !pointers.empty()) {
    _isFocusing = true;
    effects.FocusIn(pointers[0].position, kSeconds, focusInAnimationCurve, focusTexture, Then(&FocusTest1::EndFocus));
  }
  if (platform::Input::SecondaryButtonIsDown() && _focusIn) {
    _isFocusing = true;
    effects.FocusOut(platform::Input::MousePosition(), kSeconds, focusOutAnimationCurve, focusTexture,
                     Then(&FocusTest1::EndFocus));
  }
}

// Ends both directions. Nothing sets _focusIn back to false, so after the first closing the second
// button is accepted whenever no effect is running.
void FocusTest1::EndFocus() {
  _isFocusing = false;
  _focusIn = true;
}

}  // namespace Tarvo::Module::ScreenEffect
