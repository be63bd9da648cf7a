/*
 * Moves between scenes and wraps interstitial ads in a loading view or a white cover.
 * OnMoveToScene picks the kind of transition, and the loading kinds are handed to Util. The white
 * cover comes in two halves, CoverWithWhite and Uncovering, and the second must run to end what
 * the first began.
 */
#include "game/common/ui_setter.h"
#include "game/common/util.h"
#include "module/screen_effect/fade.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "module/services/admob_controller.h"
#include "platform/scene/scenes.h"

namespace Game::Wardling::Scripts::Common {
namespace {

using Tarvo::Module::ScreenEffect::ScreenEffectManager;
using Tarvo::Module::Services::AdmobController;

ScreenEffectManager& Effects() { return ScreenEffectManager::Instance(); }

// The steps of a transition belong to the utility object, because they outlive the scene that began it.
template <class F>
Action Lasting(F step) {
  return Util::Instance().Then(std::move(step));
}

// Shows the popup itself, so callers just return, and their callbacks are then not called.
bool RequireConnection() {
  if (Util::IsInternetConnect()) return true;
  Util::InternetErrorPopup();
  return false;
}

// onMiddleComplete runs before the old scene is replaced. The steps capture copies, because they
// run after this call has returned.
void FadeToScene(const std::string& sceneName, const Action& onMiddleComplete, const Action& onComplete) {
  const Action load = Lasting([=] {
    onMiddleComplete();
    Scenes::Load(sceneName);
  });
  const Action reveal = Lasting([=] {
    Effects().Extension->FadeOut();
    onComplete();
  });
  Effects().Extension->FadeInWithWhite(load, reveal);
}

void CoverWithWhite(Action covered) {
  // Uncovering sets this back to false.
  Effects().SetTouchable(true);
  Effects().Fade()->SetColor(Color::White());
  Effects().Fade()->Change(1, 0.8f, Ease::Linear, std::move(covered));
}

Action Uncovering(const Action& endCallback) {
  return Lasting([=] {
    Effects().SetTouchable(false);
    // Runs before the fade out starts, so changes made here happen under the white.
    endCallback();
    Effects().Extension->FadeOut();
  });
}

}  // namespace

// A type that matches no branch loads nothing and calls neither callback.
void UISetter::OnMoveToScene(std::string_view sceneName, ScreenEffectType screenEffectType, Action onMiddleComplete,
                             Action onComplete) {
  const std::string scene(sceneName);
  if (screenEffectType == ScreenEffectType::Fade) {
    FadeToScene(scene, onMiddleComplete, onComplete);
  } else if (screenEffectType == ScreenEffectType::LoadingProgress) {
    Util::LoadSceneAsyncWithProgress(scene, std::move(onMiddleComplete), std::move(onComplete));
  } else if (screenEffectType == ScreenEffectType::LoadingAnimation) {
    Util::LoadSceneAsyncWithSprite(scene, std::move(onMiddleComplete), std::move(onComplete));
  }
}

void UISetter::ShowInterstitialAds(ScreenEffectType effectType, Action onEnded) {
  if (!RequireConnection()) return;
  const bool withProgress = effectType == ScreenEffectType::LoadingProgress;
  // The frame rate of 6 holds until a progress load takes the view over and sets its own.
  if (withProgress) Util::ShowProgressView(6);
  if (effectType == ScreenEffectType::LoadingAnimation) Util::ShowSpriteView();
  // The progress view stays up for the load, which takes it over: hiding it in between would show the old scene for a
  // frame.
  AdmobController::ShowInterstitialAds(std::move(onEnded));
}

void UISetter::FadeInWithWhiteShowInterstitialAds(Action middleCallback, Action endCallback) {
  if (!RequireConnection()) return;
  // `uncover` is handed to the ad call instead of being run here, so the white stays until that
  // calls it.
  CoverWithWhite(Lasting([middleCallback = std::move(middleCallback), uncover = Uncovering(endCallback)] {
    middleCallback();
    AdmobController::ShowInterstitialAds(uncover);
  }));
}

// Needs no connection, as no ad is shown.
void UISetter::FadeInWithWhiteNoInterstitialAds(Action endCallback) { CoverWithWhite(Uncovering(endCallback)); }

}  // namespace Game::Wardling::Scripts::Common
