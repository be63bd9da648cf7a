/*
 * Keeps one canvas alive and builds the effects under it on demand. OnCreate loads the canvas and
 * the block image, and this must come first, because LoadOnce makes each effect a child of that
 * canvas. Each accessor hands LoadOnce its own member slot, which is filled on the first call and
 * reused afterwards. ScreenExtension gets its views and the touch block from here.
 */
#include "module/screen_effect/screen_effect_manager.h"

#include "module/screen_effect/fade.h"
#include "module/screen_effect/focus.h"
#include "module/screen_effect/loading_progress.h"
#include "module/screen_effect/loading_spine.h"
#include "module/screen_effect/loading_sprite.h"
#include "module/screen_effect/loading_sprite_no_bg.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace Tarvo::Module::ScreenEffect {
namespace {

// An effect's object is named after the last word of its path.
constexpr std::string_view CANVAS_PREFAB_PATH = "Prefabs/canvas";
constexpr std::string_view FADE_PREFAB_PATH = "Prefabs/Fade";
constexpr std::string_view FOCUS_PREFAB_PATH = "Prefabs/Focus";
constexpr std::string_view LOADINGPROGRESS_PREFAB_PATH = "Prefabs/LoadingProgress";
constexpr std::string_view LOADINGSPRITE_PREFAB_PATH = "Prefabs/LoadingSprite";
constexpr std::string_view LOADINGSPINE_PREFAB_PATH = "Prefabs/LoadingSpine";
constexpr std::string_view LOADINGSPRITE_NO_BG_PREFAB_PATH = "Prefabs/LoadingSpriteNoBG";

constexpr float kSpineViewScale = 0.1f;

void ResetRectTr(Widget& rt) {
  rt.SetOffsets({}, {});
  rt.SetScale(1);
}

}  // namespace

void ScreenEffectManager::OnCreate() {
  PersistentSingleton::OnCreate();
  // A duplicate stops here; otherwise it would build a second canvas and a second Extension.
  if (&Instance() != this) return;
  Extension = AddChild("Extension")->Add<ScreenExtension>();
  LoadCanvasInstance();
}

void ScreenEffectManager::LoadCanvasInstance() {
  _canvasInstance = Instantiate(Prefab(CANVAS_PREFAB_PATH), this)->Get<Canvas>();
  _canvasInstance->SetName("Canvas");
  // Taken now, while the block is still the first child: LoadOnce later puts effects at index 0
  // and moves it along.
  _blockImage = _canvasInstance->Child(0)->Get<Image>();
  SetCanvasCamera();
}

template <class T>
Ref<T> ScreenEffectManager::LoadOnce(Ref<T>& instance, std::string_view prefabPath) {
  SetCanvasCamera();
  // A doomed object still leaves its reference set, so it is tested separately and replaced.
  if (instance && !instance->IsDoomed()) return instance;
  instance = Instantiate(Prefab(prefabPath), _canvasInstance)->template Get<T>();
  instance->SetSiblingIndex(0);
  ResetRectTr(*Widget::Of(instance));
  // Has to follow ResetRectTr, which puts the scale back to 1.
  if constexpr (std::is_same_v<T, ScreenEffect::LoadingSpine>) instance->SetScale(kSpineViewScale);
  // Loading views start inactive, because ScreenExtension::Show takes an active view for one
  // already shown and refuses it.
  if constexpr (!std::is_same_v<T, ScreenEffect::Fade> && !std::is_same_v<T, ScreenEffect::Focus>) {
    instance->SetActive(false);
  }
  return instance;
}

Ref<Fade> ScreenEffectManager::Fade() { return LoadOnce(_fadeInstance, FADE_PREFAB_PATH); }
Ref<Focus> ScreenEffectManager::Focus() { return LoadOnce(_focusInstance, FOCUS_PREFAB_PATH); }

Ref<LoadingProgress> ScreenEffectManager::LoadingProgress() {
  return LoadOnce(_loadingProgressInstance, LOADINGPROGRESS_PREFAB_PATH);
}

Ref<LoadingSprite> ScreenEffectManager::LoadingSprite() {
  return LoadOnce(_loadingSpriteInstance, LOADINGSPRITE_PREFAB_PATH);
}

Ref<LoadingSpriteNoBG> ScreenEffectManager::LoadingSpriteNoBG() {
  return LoadOnce(_loadingSpriteNoBGInstance, LOADINGSPRITE_NO_BG_PREFAB_PATH);
}

Ref<LoadingSpine> ScreenEffectManager::LoadingSpine() {
  return LoadOnce(_loadingSpineInstance, LOADINGSPINE_PREFAB_PATH);
}

void ScreenEffectManager::SetTouchable(bool enable) { _blockImage->SetTouchable(enable); }

void ScreenEffectManager::SetCanvasCamera() {
  // An instance whose OnCreate returned early has no canvas.
  if (_canvasInstance) _canvasInstance->SetCamera(Camera::Main());
}

}  // namespace Tarvo::Module::ScreenEffect
