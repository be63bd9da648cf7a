/*
 * Runs each effect as the same sequence: block touches, put a view in its starting state, start a
 * change or timer, and finish in a callback. Begin takes the block and stores the scene callback,
 * and UnblockThen wraps the final callback so that it releases the block. The fades all meet in
 * FadeTo, the frame-cycle views share Show and Hide, and the spine view is guarded by a flag of
 * its own. The focus pair uses neither Begin nor UnblockThen, so it leaves the waiting scene
 * callback alone.
 */
#include "module/screen_effect/screen_extension.h"

#include "module/screen_effect/fade.h"
#include "module/screen_effect/focus.h"
#include "module/screen_effect/loading_progress.h"
#include "module/screen_effect/loading_spine.h"
#include "module/screen_effect/loading_sprite.h"
#include "module/screen_effect/loading_sprite_no_bg.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace Tarvo::Module::ScreenEffect {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kFadeToBlackSeconds = 3;

// The views with and without a background share these two texts.
constexpr std::string_view kSpriteAlreadyShown = "이미 LoadingSprite가 활성화 되어 있습니다.";
constexpr std::string_view kSpriteAlreadyHidden = "이미 LoadingSprite가 비활성화 되어 있습니다.";

ScreenEffectManager& Manager() { return ScreenEffectManager::Instance(); }

// Puts the focus view at its starting size; the caller then starts the change to the other size on
// the returned reference.
Focus& PrepareFocus(Vec2 position, float size, const EaseCurve& ease, const Sprite& shape) {
  Manager().SetTouchable(true);
  Focus& focus = *Manager().Focus();
  focus.SetAlpah(1);
  focus.SetPosition(position);
  focus.SetSize(size);
  if (shape) focus.SetTexture2D(shape);
  focus.SetEase(ease);
  return focus;
}

}  // namespace

void ScreenExtension::OnCreate() {
  // The callback is taken out of the slot before it is called, so it can start another effect that
  // fills the slot again.
  Scenes::OnLoaded().Add(Then([this] { _onSceneLoaded.Take()(); }));
}

// Replaces whatever callback was waiting, even with an empty one: a FadeOut() without arguments,
// started before the scene has loaded, drops the callback that an earlier FadeInWithBlack left.
void ScreenExtension::Begin(Action onSceneLoaded) {
  _onSceneLoaded = std::move(onSceneLoaded);
  Manager().SetTouchable(true);
}

// The block comes off even when the caller is gone by then.
Action ScreenExtension::UnblockThen(Action action) {
  // The block is released before the action runs. An action that starts the next effect therefore
  // blocks touches again, and that new block holds.
  return Then([action = std::move(action)] {
    Manager().SetTouchable(false);
    action();
  });
}

void ScreenExtension::FadeInWithBlack(Action endCallback, Action onSceneLoaded) {
  Log::Info("called FadeInWithBlack");
  FadeTo(1, kFadeToBlackSeconds, Color::Black(), std::move(endCallback), std::move(onSceneLoaded));
}

void ScreenExtension::FadeInWithWhite(Action endCallback, Action onSceneLoaded) {
  Log::Info("called FadeInWithWhite");
  FadeTo(1, kFadeSeconds, Color::White(), std::move(endCallback), std::move(onSceneLoaded));
}

void ScreenExtension::FadeOut(Action endCallback, Action onSceneLoaded) {
  // Without a colour the fade keeps its last one, so a screen covered in black also uncovers from
  // black.
  Uncover(std::nullopt, std::move(endCallback), std::move(onSceneLoaded));
}

void ScreenExtension::FadeOutWithWhite(Action endCallback, Action onSceneLoaded) {
  Uncover(Color::White(), std::move(endCallback), std::move(onSceneLoaded));
}

void ScreenExtension::FadeOutWithBlack(Action endCallback, Action onSceneLoaded) {
  Uncover(Color::Black(), std::move(endCallback), std::move(onSceneLoaded));
}

void ScreenExtension::Uncover(std::optional<Color> color, Action endCallback, Action onSceneLoaded) {
  Log::Info("called FadeOut");
  // Starts from full cover whatever alpha the fade had, so that the change to 0 always has its
  // whole range to run through.
  Manager().Fade()->SetAlpha(1);
  FadeTo(0, kFadeSeconds, color, std::move(endCallback), std::move(onSceneLoaded));
}

// Alpha is the target: 1 ends covered, 0 ends uncovered. The block lasts for the whole duration
// and comes off just before `endCallback`.
void ScreenExtension::FadeTo(float alpha, float duration, std::optional<Color> color, Action endCallback,
                             Action onSceneLoaded) {
  Begin(std::move(onSceneLoaded));
  if (color) Manager().Fade()->SetColor(*color);
  Manager().Fade()->Change(alpha, duration, Ease::Linear, UnblockThen(std::move(endCallback)));
}

void ScreenExtension::FocusIn(Vec2 focusPosition, float duration, const EaseCurve& easeType,
                              const Sprite& maskTextrue2D, Action endCallback) {
  Log::Info("called FocusIn");
  const Action onClosed = Then([endCallback = std::move(endCallback)] {
    Log::Info("end");
    endCallback();
  });
  // Closes from kOpen to kClosed; FocusOut runs the same change the other way.
  PrepareFocus(focusPosition, Focus::kOpen, easeType, maskTextrue2D).Change(Focus::kClosed, duration, onClosed);
}

void ScreenExtension::FocusOut(Vec2 focusPosition, float duration, const EaseCurve& easeType, const Sprite& texture2D,
                               Action endCallback) {
  Log::Info("called FocusOut");
  const Action onOpen = Then([endCallback = std::move(endCallback)] {
    // Leaves the fade white, so a later FadeOut without a colour uncovers from white.
    Manager().Fade()->SetColor(Color::White());
    endCallback();
  });
  PrepareFocus(focusPosition, Focus::kClosed, easeType, texture2D).Change(Focus::kOpen, duration, onOpen);
}

bool ScreenExtension::Show(LoadingView& view, std::string_view alreadyShown, Action onSceneLoaded) {
  // Tested before Begin, so that a refused call leaves the waiting scene callback and the block as
  // they were.
  if (view.IsActiveSelf()) {
    Log::Warning(alreadyShown);
    return false;
  }
  Begin(std::move(onSceneLoaded));
  view.Reset();
  view.SetActive(true);
  return true;
}

// Whether the view is up is checked at the call, not when the delay ends. Until the delay is over
// the view stays active, so Show still refuses it. The timer holds its own reference to the view.
void ScreenExtension::Hide(Ref<LoadingView> view, std::string_view alreadyHidden, float delay) {
  if (!view->IsActiveSelf()) return Log::Warning(alreadyHidden);
  Tween::Timer(this, delay, UnblockThen(Then([view = std::move(view)] {
                 view->StopAnimation();
                 view->SetActive(false);
               })));
}

Ref<Slider> ScreenExtension::ShowLoadingProgress(bool autoSliding, float frameRate, float sliderMoveAmount,
                                                 Action onSceneLoaded) {
  LoadingProgress& view = *Manager().LoadingProgress();
  // The slider exists for the caller only when this call is the one that showed the view.
  if (!Show(view, "이미 LoadingProgress가 활성화 되어 있습니다.", std::move(onSceneLoaded))) return nullptr;
  return view.StartAnimation(frameRate, sliderMoveAmount, autoSliding);
}

void ScreenExtension::HideLoadingProgress(float delay) {
  Hide(Manager().LoadingProgress(), "이미 LoadingProgress가 비활성화 되어 있습니다.", delay);
}

void ScreenExtension::ShowLoadingSprite(float frameRate, bool activeBackground, Action onSceneLoaded) {
  LoadingSprite& view = *Manager().LoadingSprite();
  if (Show(view, kSpriteAlreadyShown, std::move(onSceneLoaded))) view.StartAnimation(frameRate, activeBackground);
}

void ScreenExtension::HideLoadingSprite(float delay) { Hide(Manager().LoadingSprite(), kSpriteAlreadyHidden, delay); }

void ScreenExtension::ShowLoadingSpriteNoBG(float frameRate, bool activeBackground, Action onSceneLoaded) {
  LoadingSpriteNoBG& view = *Manager().LoadingSpriteNoBG();
  if (Show(view, kSpriteAlreadyShown, std::move(onSceneLoaded))) view.StartAnimation(frameRate, activeBackground);
}

void ScreenExtension::HideLoadingSpriteNoBG(float delay) {
  Hide(Manager().LoadingSpriteNoBG(), kSpriteAlreadyHidden, delay);
}

void ScreenExtension::ShowLoadingSpine(Action onAnimationEnd, Action onSceneLoaded) {
  // Reads the old flag and sets it in one step: the first call gets false and goes on, and later
  // ones get true and warn until CloseSpine has finished.
  if (std::exchange(_isSpinePlaying, true)) return Log::Warning("이미 LoadingSpine은 애니메이션 출력중입니다.");
  Begin(std::move(onSceneLoaded));
  Manager().LoadingSpine()->SetActive(true);
  // The end of "open" does not release the block; that waits for the end of "close".
  Manager().LoadingSpine()->PlayAnimation("open", std::move(onAnimationEnd));
}

// Does not test the flag, so it also plays "close" for a view that was never opened.
void ScreenExtension::HideLoadingSpine(float delay, Action onAnimationEnd) {
  Tween::Timer(this, delay, Then(&ScreenExtension::CloseSpine, std::move(onAnimationEnd)));
}

void ScreenExtension::CloseSpine(const Action& onAnimationEnd) {
  // A view that was never shown must run too, or its animation would not end and the block would stay on.
  Manager().LoadingSpine()->SetActive(true);
  // When "close" ends, the block comes off, then the flag is cleared, then the callback runs, so
  // that callback can already call ShowLoadingSpine again.
  Manager().LoadingSpine()->PlayAnimation("close", UnblockThen(Then([this, onAnimationEnd] {
                                            _isSpinePlaying = false;
                                            onAnimationEnd();
                                          })));
}

}  // namespace Tarvo::Module::ScreenEffect
