// Owns the canvas above every scene, the touch block on it, and one of each effect. `Extension` plays the effects.
#pragma once

#include <string_view>

#include "module/core/singleton.h"
#include "module/screen_effect/screen_data.h"
#include "module/screen_effect/screen_extension.h"

namespace platform {
class Canvas;
class Image;
}  // namespace platform

namespace Tarvo::Module::ScreenEffect {

class Fade;
class Focus;
class LoadingProgress;
class LoadingSpine;
class LoadingSprite;
class LoadingSpriteNoBG;

class ScreenEffectManager : public Core::PersistentSingleton<ScreenEffectManager> {
 public:
  Ref<ScreenExtension> Extension;

  // Each is made on first use, and again if its object was destroyed.
  Ref<ScreenEffect::Fade> Fade();
  Ref<ScreenEffect::Focus> Focus();
  Ref<ScreenEffect::LoadingProgress> LoadingProgress();
  Ref<ScreenEffect::LoadingSprite> LoadingSprite();
  Ref<ScreenEffect::LoadingSpriteNoBG> LoadingSpriteNoBG();
  Ref<ScreenEffect::LoadingSpine> LoadingSpine();

  // True makes the block touchable, so that nothing under it is.
  void SetTouchable(bool enable);
  void SetCanvasCamera();

 protected:
  void OnCreate() override;
  void OnFrame() override { SetCanvasCamera(); }

 private:
  void LoadCanvasInstance();

  template <class T>
  Ref<T> LoadOnce(Ref<T>& instance, std::string_view prefabPath);

  Ref<Canvas> _canvasInstance;
  Ref<Image> _blockImage;
  Ref<ScreenEffect::Fade> _fadeInstance;
  Ref<ScreenEffect::Focus> _focusInstance;
  Ref<ScreenEffect::LoadingProgress> _loadingProgressInstance;
  Ref<ScreenEffect::LoadingSprite> _loadingSpriteInstance;
  Ref<ScreenEffect::LoadingSpriteNoBG> _loadingSpriteNoBGInstance;
  Ref<ScreenEffect::LoadingSpine> _loadingSpineInstance;
};

}  // namespace Tarvo::Module::ScreenEffect
