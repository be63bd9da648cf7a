/*
 * Sets the background's alpha before starting the inherited frame cycle, and fits the image to
 * each sprite.
 */
#include "module/screen_effect/loading_sprite.h"

#include "platform/ui/image.h"

namespace Tarvo::Module::ScreenEffect {

void LoadingSprite::StartAnimation(float frameRate, bool acitveBackground) {
  ActiveBackground(acitveBackground);
  StartFrames(frameRate);
}

void LoadingSprite::ShowFrame(const Sprite& frame) {
  LoadingView::ShowFrame(frame);
  // Must follow the base call, which sets the sprite that the size is taken from.
  animationImage->SetNativeSize();
}

void LoadingSprite::ActiveBackground(bool active) {
  if (BackgroundDiffers(active)) Get<Image>()->SetColor(Color::White().WithAlpha(active ? 1 : 0));
}

}  // namespace Tarvo::Module::ScreenEffect
