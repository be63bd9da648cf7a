// How scenes play screen effects: `ScreenEffectManager::Instance().Extension->FadeOut()`. Every effect blocks touches
// while it runs. There is one slot for `onSceneLoaded`, which runs once, when the next scene has loaded.
#pragma once

#include <optional>
#include <string_view>

#include "module/module.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace platform {
class Slider;
}

namespace Tarvo::Module::ScreenEffect {

class LoadingView;

class ScreenExtension : public Component {
 public:
  static constexpr float kDefaultFrameRate = 10;

  // "In" covers the screen and "out" uncovers it.
  void FadeInWithBlack(Action endCallback = {}, Action onSceneLoaded = {});
  void FadeInWithWhite(Action endCallback = {}, Action onSceneLoaded = {});
  void FadeOut(Action endCallback = {}, Action onSceneLoaded = {});
  void FadeOutWithWhite(Action endCallback = {}, Action onSceneLoaded = {});
  void FadeOutWithBlack(Action endCallback = {}, Action onSceneLoaded = {});

  // The position is in screen pixels; without a shape the last one stays. These two leave touches blocked.
  void FocusIn(Vec2 focusPosition, float duration, const EaseCurve& easeType, const Sprite& maskTextrue2D = {},
               Action endCallback = {});
  void FocusOut(Vec2 focusPosition, float duration, const EaseCurve& easeType, const Sprite& texture2D = {},
                Action endCallback = {});

  // Showing a view that is up, or hiding one that is not, is a warning and changes nothing; there is then no slider.
  Ref<Slider> ShowLoadingProgress(bool autoSliding, float frameRate = kDefaultFrameRate, float sliderMoveAmount = 0.05f,
                                  Action onSceneLoaded = {});
  void HideLoadingProgress(float delay = 0);
  void ShowLoadingSprite(float frameRate = kDefaultFrameRate, bool activeBackground = true, Action onSceneLoaded = {});
  void HideLoadingSprite(float delay = 0);
  void ShowLoadingSpriteNoBG(float frameRate = kDefaultFrameRate, bool activeBackground = true,
                             Action onSceneLoaded = {});
  void HideLoadingSpriteNoBG(float delay = 0);
  void ShowLoadingSpine(Action onAnimationEnd = {}, Action onSceneLoaded = {});
  void HideLoadingSpine(float delay = 0, Action onAnimationEnd = {});

 protected:
  void OnCreate() override;

 private:
  void Begin(Action onSceneLoaded);
  Action UnblockThen(Action action);
  void FadeTo(float alpha, float duration, std::optional<Color> color, Action endCallback, Action onSceneLoaded);
  void Uncover(std::optional<Color> color, Action endCallback, Action onSceneLoaded);
  bool Show(LoadingView& view, std::string_view alreadyShown, Action onSceneLoaded);
  void Hide(Ref<LoadingView> view, std::string_view alreadyHidden, float delay);
  void CloseSpine(const Action& onAnimationEnd);

  Action _onSceneLoaded;
  bool _isSpinePlaying = false;
};

}  // namespace Tarvo::Module::ScreenEffect
