// A popup with one labelled button.
#pragma once

#include "module/core/custom_ui_button.h"
#include "module/popup/closable_popup.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Popup {

class ConfirmPopup : public ClosablePopup {
 public:
  Ref<Label> confirmText;
  Ref<Core::CustomUIButton> confirmButton;

  void AddListenerButton1(PopupCallback endCallback) override { Listen(confirmButton, std::move(endCallback)); }
  void SetButton1Text(const std::string& contents) override { confirmText->SetText(contents); }
  void Describe(Fields& fields) override;

 protected:
  float ButtonHeight() const { return Widget::Of(confirmButton)->Height(); }

  // Widens the button to its label; `y` is from the popup's centre.
  void PlaceButton(float y);
};

}  // namespace Tarvo::Module::Popup
