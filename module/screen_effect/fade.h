// The full-screen curtain of every fade. It blocks no touches by itself.
#pragma once

#include "module/module.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace platform {
class Image;
}

namespace Tarvo::Module::ScreenEffect {

class Fade : public Component {
 public:
  void SetColor(Color color);  // keeps the curtain's alpha
  void SetAlpha(float alpha);

  // A fade that is already running goes on beside it.
  void Change(float fadeValue, float fadeDuration, Ease easeType, Action endCallback = {});

 protected:
  void OnCreate() override;

 private:
  Ref<Image> _image;
};

}  // namespace Tarvo::Module::ScreenEffect
