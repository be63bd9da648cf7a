// A message strip at the bottom of the screen that fades and removes itself. PopupManager makes it.
#pragma once

#include <string>

#include "module/popup/define.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Popup {

class Toast : public Component {
 public:
  Toast& SetBackgroundColor(Color32 color);
  Toast& SetTextColor(Color32 color);
  Toast& SetFontSize(int size);
  Toast& SetDuration(float duration);
  Toast& SetFadeOutDuration(float duration);  // only stored: the fade always takes a second

  void Build();

  // `endCallback` runs just before the toast is destroyed.
  void Show(std::string message, Action endCallback = {});
  void Show(std::string message, float duration, Action endCallback = {});
  void FadeOut(float duration, Action action = {});  // after so many seconds

 protected:
  void OnCreate() override;

 private:
  Ref<Image> _background;
  Ref<Label> _msgText;
  float _showDuration = Define::TOAST_DURATION;
  float _fadeOutDuration = Define::TOAST_FADEOUT_DURATION;
  bool _isInit = false;
};

}  // namespace Tarvo::Module::Popup
