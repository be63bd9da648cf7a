// The small loading view: a frame cycle and a text whose dots count up, over whatever is on screen.
#pragma once

#include <string>
#include <vector>

#include "module/screen_effect/loading_view.h"

namespace platform {
class Label;
}

namespace Tarvo::Module::ScreenEffect {

class LoadingSpriteNoBG : public LoadingView {
 public:
  Ref<Label> loadingText;
  std::vector<std::string> animationStrings{"Now Loading", "Now Loading.", "Now Loading..", "Now Loading..."};

  // The flag changes nothing in this view.
  void StartAnimation(float frameRate, bool acitveBackground);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnTick() override;

 private:
  size_t _curTextIndex = 0;  // the text shown last; it carries over to the next showing
};

}  // namespace Tarvo::Module::ScreenEffect
