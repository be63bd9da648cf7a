/*
 * Drives the iris directly from the mouse: the first frame makes it visible with its mask texture,
 * and every frame then writes its size and position.
 */
#include "module/screen_effect/demo/focus_test_2.h"

#include "module/screen_effect/focus.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "platform/input/input.h"

namespace Tarvo::Module::ScreenEffect {
namespace {

constexpr float kFirstSize = 0.3f;
constexpr float kLargestSize = 3;
constexpr float kWheelUnitsPerNotch = 0.1f;

}  // namespace

void FocusTest2::Describe(Fields& fields) {
  fields("texture2D", texture2D);
  fields("wheelSpeed", wheelSpeed);
}

void FocusTest2::OnFirstFrame() {
  Focus& focus = *ScreenEffectManager::Instance().Focus();
  focus.Change(kFirstSize, 0);
  focus.SetAlpah(1);
  focus.SetTexture2D(texture2D);
}

void FocusTest2::OnFrame() {
  // With wheelSpeed at 10, a wheel turn of 1 adds 1 * 0.1 * 10 = 1, so three such turns take it
  // from 0 to the limit.
  _scroll = Clamp(_scroll + platform::Input::WheelTurn() * kWheelUnitsPerNotch * wheelSpeed, 0, kLargestSize);
  Focus& focus = *ScreenEffectManager::Instance().Focus();
  focus.SetSize(_scroll);
  // Stays in pixels here; Focus divides by the screen size.
  focus.SetPosition(platform::Input::MousePosition());
}

}  // namespace Tarvo::Module::ScreenEffect
