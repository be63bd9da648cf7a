// What the three frame-cycle loading views share: an image that steps through sprites for as long as the view is up.
#pragma once

#include <vector>

#include "module/module.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {
class Image;
}

namespace Tarvo::Module::ScreenEffect {

class LoadingView : public Component {
 public:
  std::vector<Sprite> animationSprites;
  Ref<Image> animationImage;
  float FrameRate = 10;  // ticks a second

  virtual void Reset();
  void StopAnimation() { StopRoutines(); }

  void Describe(Fields& fields) override;

 protected:
  void StartFrames(float frameRate);
  Wait NextTick() const { return Wait::Seconds(1 / FrameRate); }

  virtual void ShowFrame(const Sprite& frame);
  virtual void OnTick() {}

  // Warns, and gives false, when the view's own image already is as asked.
  bool BackgroundDiffers(bool active) const;

 private:
  Routine CLoopRefreshSprites();

  size_t _curSpriteIndex = 0;  // the next frame to show
};

}  // namespace Tarvo::Module::ScreenEffect
