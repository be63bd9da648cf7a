// The loading view with a frame cycle over a background that can be left out.
#pragma once

#include "module/screen_effect/loading_view.h"

namespace Tarvo::Module::ScreenEffect {

class LoadingSprite : public LoadingView {
 public:
  void StartAnimation(float frameRate, bool acitveBackground);

 protected:
  void ShowFrame(const Sprite& frame) override;

 private:
  void ActiveBackground(bool active);
};

}  // namespace Tarvo::Module::ScreenEffect
