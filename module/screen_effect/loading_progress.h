// The loading view with a progress bar.
#pragma once

#include "module/screen_effect/loading_view.h"

namespace platform {
class Slider;
}

namespace Tarvo::Module::ScreenEffect {

class LoadingProgress : public LoadingView {
 public:
  Ref<Slider> slider;
  float SliderMoveAmount = 0.05f;  // each tick, when the bar moves by itself

  // Without `autoSliding` the caller moves the slider that it gets.
  Ref<Slider> StartAnimation(float frameRate, float sliderMoveAmount, bool autoSliding);
  void Reset() override;

  void Describe(Fields& fields) override;

 private:
  Routine CLoopRefreshSlider();
};

}  // namespace Tarvo::Module::ScreenEffect
