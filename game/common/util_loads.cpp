/*
 * Loads scenes in the background behind a sprite or progress view, and reports a lost connection.
 * The public calls start routines on the persistent instance, so a load goes on while scenes
 * change. Each showing of a view raises its counter; a load remembers the count and hides the view
 * only if it is unchanged at the end.
 */
#include "game/common/util.h"
#include "module/localize/localize_resource_manager.h"
#include "module/popup/popup_base.h"
#include "module/popup/popup_extension.h"
#include "module/popup/popup_manager.h"
#include "module/screen_effect/loading_progress.h"
#include "module/screen_effect/loading_sprite.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/ui/slider.h"

namespace Game::Wardling::Scripts::Common {
namespace {

using Tarvo::Module::ScreenEffect::ScreenEffectManager;

constexpr float kSpriteViewFrameRate = 5;
constexpr float kProgressViewFrameRate = 8;
constexpr float kSliderStep = 0.05f;
constexpr float kHalfway = 0.5f;  // the bar climbs so far by itself before the load starts

}  // namespace

Ref<Slider> Util::ShowProgressView(float frameRate) {
  // Counted even when the view is already up, because that is how an earlier load learns that its
  // view has been taken over.
  ++Instance()._progressViewUses;
  auto& effects = ScreenEffectManager::Instance();
  const auto view = effects.LoadingProgress();
  if (!view->IsActiveSelf()) return effects.Extension->ShowLoadingProgress(false, frameRate, kSliderStep);
  view->FrameRate = frameRate;
  // A view taken over starts again from an empty bar.
  view->slider->SetValue(0);
  return view->slider;
}

void Util::ShowSpriteView() {
  ++Instance()._spriteViewUses;
  auto& effects = ScreenEffectManager::Instance();
  if (!effects.LoadingSprite()->IsActiveSelf()) effects.Extension->ShowLoadingSprite(kSpriteViewFrameRate, true);
}

void Util::LoadSceneAsync(const std::string& scene, Action loadComplete) {
  Instance().StartRoutine(Instance().CLoadSceneAsync(scene, std::move(loadComplete)));
}

void Util::LoadSceneAsyncWithSprite(const std::string& scene, Action middleComplete, Action loadComplete) {
  Instance().StartRoutine(
      Instance().CLoadSceneAsyncWithSprite(scene, std::move(middleComplete), std::move(loadComplete)));
}

void Util::LoadSceneAsyncWithProgress(const std::string& scene, Action middleComplete, Action loadComplete) {
  Log::Info("LoadSceneAsync : {0}", scene);
  Instance().StartRoutine(
      Instance().CLoadSceneAsyncWithProgress(scene, std::move(middleComplete), std::move(loadComplete)));
}

// The name is taken by value, because the caller's string may be gone before the routine resumes.
Routine Util::CLoadSceneAsync(std::string scene, Action loadComplete) {
  const int use = _spriteViewUses;
  co_await Wait::NextFrame();
  const SceneLoad load = Scenes::LoadInBackground(scene);
  while (!load.IsDone()) co_await Wait::NextFrame();
  co_await Wait::Seconds(0.5f);
  // If the count was 3 at the start and is 4 now, someone else has asked for the view, and it
  // stays up for them.
  if (use == _spriteViewUses) ScreenEffectManager::Instance().Extension->HideLoadingSprite();
  loadComplete();
}

Routine Util::CLoadSceneAsyncWithSprite(std::string scene, Action middleComplete, Action loadComplete) {
  ShowSpriteView();
  co_await Wait::Seconds(0.5f);
  // Runs before the load begins, while the progress version calls it after the load is done.
  middleComplete();
  LoadSceneAsync(scene, loadComplete);
}

Routine Util::CLoadSceneAsyncWithProgress(std::string scene, Action middleComplete, Action loadComplete) {
  co_await Wait::NextFrame();
  const Ref<Slider> slider = ShowProgressView(kProgressViewFrameRate);
  // Read after ShowProgressView, so that this load's own request is included. Read earlier, it
  // would never match and the view would stay up.
  const int use = _progressViewUses;
  // From 0 this takes about 20 steps of 0.025 with 0.01 seconds between them, so the bar moves for
  // at least 0.2 seconds even when the scene loads at once.
  while (slider->Value() < kHalfway) {
    slider->SetValue(slider->Value() + 0.025f);
    co_await Wait::Seconds(0.01f);
  }
  // Held keeps the new scene from taking over until AllowActivation is called below; without that
  // call the loop would not end.
  SceneLoad load = Scenes::LoadInBackground(scene, Scenes::Activation::Held);
  while (!load.IsDone()) {
    // Progress below the halfway mark is not shown, or the bar would jump back: at 0.3 it stays at
    // 0.5.
    if (load.Progress() > kHalfway) slider->SetValue(load.Progress());
    if (load.Progress() >= SceneLoad::kReady) {
      load.AllowActivation();
      slider->SetValue(1);
    }
    co_await Wait::NextFrame();
  }
  // The new scene is active by now and the view still covers it.
  middleComplete();
  co_await Wait::Seconds(0.2f);
  if (use == _progressViewUses) ScreenEffectManager::Instance().Extension->HideLoadingProgress();
  loadComplete();
}

bool Util::IsInternetConnect() { return Device::IsReachable(); }

void Util::InternetErrorPopup() {
  auto& texts = Tarvo::Module::Localize::LocalizeResourceManager::Instance();
  const auto popup = Tarvo::Module::Popup::PopupManager::Instance().Extension().CreateInternetExceptionOrNull(
      texts.GetDefaultStringByKey("internet_error"), texts.GetDefaultStringByKey("confirm"),
      Instance().Then([] { Device::Quit(); }));
  // The popup may be null. Without an exit button, what remains is the confirm action, which
  // quits.
  if (popup) popup->SetActiveExitButton(false);
}

}  // namespace Game::Wardling::Scripts::Common
