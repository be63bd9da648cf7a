// Owns all that is shown above a scene: the stack of popups, the dim behind them, and toasts.
// Popups of one track form a chain of which only the newest shows; closing it goes back to the nearest that allows it.
#pragma once

#include <optional>
#include <vector>

#include "module/core/singleton.h"
#include "module/popup/popup_base.h"
#include "module/popup/popup_extension.h"

namespace platform {
class Canvas;
}

namespace Tarvo::Module::Popup {

class Toast;

// Each has a template of its name in "PopupResources/Prefabs".
enum class EType {
  None = -1,
  SimpleOneButton,
  Exception,
  Advertisement,
  Affiliate,
  ReviewStar,
  ReviewInput,
  Kidslock,
  Setting,
  Home,
  Image4Button,
  PrivacyPolicy,
  Length
};

class PopupManager : public Core::PersistentSingleton<PopupManager> {
 public:
  // The usual way to open a popup.
  PopupExtension& Extension();

  int ActiveCount() const { return static_cast<int>(_popupStack.size()); }  // hidden ones too

  bool IsOnTop(const Ref<PopupBase>& popup) const { return !_popupStack.empty() && _popupStack.back() == popup; }

  void CreatePanel();
  static void SetCanvasCamera(const Ref<Canvas>& canvas);

  // `endCallback` runs during creation, before the opening animation. Empty for a type that is none.
  Ref<PopupBase> CreatePopup(EType type, const PopupCallback& endCallback = {}, int track = kNoTrack,
                             bool canRewind = false);

  void DestroyPopup();  // the top one

  // Follow with `Build` and `Show`.
  Ref<Toast> CreateToast();

 private:
  Ref<PopupBase> Pop();
  void Rewind(int track);

  Ref<Canvas> _popupCanvas;
  Ref<Object> _darkBg;
  Ref<Object> _popupRoot;
  Ref<Object> _toastRoot;
  std::vector<Ref<PopupBase>> _popupStack;  // the newest last
  std::optional<PopupExtension> _extension;
};

}  // namespace Tarvo::Module::Popup
