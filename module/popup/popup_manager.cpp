/*
 * Opens, stacks and closes popups, and hangs toasts on the same canvas. `CreatePopup` pushes a
 * popup and lets the callback fill it; `DestroyPopup` pops it and rewinds its track. The stack
 * also decides when the dim goes off, while toasts stay outside it.
 */
#include "module/popup/popup_manager.h"

#include "module/popup/define.h"
#include "module/popup/toast.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace Tarvo::Module::Popup {

namespace {

constexpr float kOpeningSeconds = 0.25f;

Ref<Object> Clone(std::string_view name, const Ref<Node>& parent) {
  const Ref<Object> prefab = Prefab(Format("PopupResources/Prefabs/{0}", name));
  return prefab ? Instantiate(prefab, parent) : nullptr;
}

}  // namespace

PopupExtension& PopupManager::Extension() { return _extension ? *_extension : _extension.emplace(); }

void PopupManager::CreatePanel() {
  if (!_popupCanvas) {
    _popupCanvas = Clone("PopupCanvas", this)->Get<Canvas>();
    // The order of children in the PopupCanvas template is fixed: dim, popups, toasts.
    _darkBg = _popupCanvas->Child(0);
    _popupRoot = _popupCanvas->Child(1);
    _toastRoot = _popupCanvas->Child(2);
  }
  // Checked on every call, so a canvas that has lost its camera gets the current main one.
  if (!_popupCanvas->GetCamera()) SetCanvasCamera(_popupCanvas);
}

void PopupManager::SetCanvasCamera(const Ref<Canvas>& canvas) {
  if (canvas) canvas->SetCamera(Camera::Main());
}

Ref<PopupBase> PopupManager::CreatePopup(EType type, const PopupCallback& endCallback, int track, bool canRewind) {
  CreatePanel();
  if (type <= EType::None || type >= EType::Length) {
    Log::Warning("유효하지 않는 팝업 타입입니다. 팝업이 생성되지 않습니다.");
    return nullptr;
  }
  const Ref<PopupBase> popup = Clone(EnumName(type), _popupRoot)->Get<PopupBase>();
  _darkBg->SetActive(true);
  popup->trackNumber = track;
  popup->canRewind = canRewind;
  // Done before the push, while the back is still the previous popup. Only that one is compared,
  // so a popup of another track on top leaves the chain below it untouched.
  if (track != kNoTrack && !_popupStack.empty() && _popupStack.back()->trackNumber == track) {
    _popupStack.back()->SetActive(false);
  }
  _popupStack.push_back(popup);
  // Already on the stack here, so the callback sees it as the top one.
  endCallback(popup);
  Tween::Scale(popup, 1.f, kOpeningSeconds).From(0.f).Ease(Ease::OutBack);
  return popup;
}

void PopupManager::DestroyPopup() {
  if (_popupStack.empty()) {
    Log::Warning("삭제할 팝업이 없습니다.");
    return;
  }
  const Ref<PopupBase> popup = Pop();
  if (popup->trackNumber != kNoTrack) Rewind(popup->trackNumber);
  // Runs with the stack already rewound. A handler may open a popup, so the dim is tested last.
  popup->onDestroyed();
  popup->Destroy();
  if (_popupStack.empty()) _darkBg->SetActive(false);
}

// Needs a non-empty stack; both callers test first.
Ref<PopupBase> PopupManager::Pop() {
  Ref<PopupBase> top = _popupStack.back();
  _popupStack.pop_back();
  return top;
}

// With A (can rewind), B (cannot) and C on one track, closing C destroys B and shows A. If none
// can rewind, all are destroyed down to the first of another track.
void PopupManager::Rewind(int track) {
  while (!_popupStack.empty() && _popupStack.back()->trackNumber == track) {
    if (_popupStack.back()->canRewind) {
      _popupStack.back()->SetActive(true);
      return;
    }
    Pop()->Destroy();
  }
}

Ref<Toast> PopupManager::CreateToast() {
  CreatePanel();
  const Ref<Toast> toast = Clone("Toast", _toastRoot)->Get<Toast>();
  Widget::Of(toast)->SetAnchoredPosition({0, Define::TOAST_BOTTOM_PADDING});
  return toast;
}

}  // namespace Tarvo::Module::Popup
