/*
 * Adds a slider to the inherited frame cycle, moved by its own routine or by the caller.
 */
#include "module/screen_effect/loading_progress.h"

#include "platform/ui/slider.h"

namespace Tarvo::Module::ScreenEffect {

void LoadingProgress::Describe(Fields& fields) {
  LoadingView::Describe(fields);
  fields("slider", slider);
}

Ref<Slider> LoadingProgress::StartAnimation(float frameRate, float sliderMoveAmount, bool autoSliding) {
  // Set before the routine starts, which reads it at each tick.
  SliderMoveAmount = sliderMoveAmount;
  StartFrames(frameRate);
  if (autoSliding) StartRoutine(CLoopRefreshSlider());
  return slider;
}

void LoadingProgress::Reset() {
  LoadingView::Reset();
  slider->SetValue(0);
  SliderMoveAmount = 0;
}

Routine LoadingProgress::CLoopRefreshSlider() {
  for (;;) {
    co_await NextTick();
    const float value = slider->Value() + SliderMoveAmount;
    // With a step of 0.25 the bar shows 0.25, 0.5, 0.75 and then 0, never 1.
    slider->SetValue(value < 1 ? value : 0);
  }
}

}  // namespace Tarvo::Module::ScreenEffect
