// A popup that tells its caller when the exit button is pressed.
#pragma once

#include "module/popup/popup_base.h"

namespace Tarvo::Module::Popup {

class ClosablePopup : public PopupBase {
 public:
  void SetExitButton(PopupCallback endCallback) override { Listen(exitButton, std::move(endCallback)); }
};

}  // namespace Tarvo::Module::Popup
