/*
 * Sizes and places the single button of a popup, for the layouts of the kinds built on it.
 */
#include "module/popup/confirm_popup.h"

namespace Tarvo::Module::Popup {

namespace {

// Added once to the label's width, for both sides together: a label 200 wide gives a button 360
// wide.
constexpr float kButtonPadding = 160;

}  // namespace

void ConfirmPopup::PlaceButton(float y) {
  const Ref<Widget> button = Widget::Of(confirmButton);
  button->SetSizeDelta({confirmText->GetWidget()->Width() + kButtonPadding, ButtonHeight()});
  button->SetAnchoredY(y);
}

void ConfirmPopup::Describe(Fields& fields) {
  ClosablePopup::Describe(fields);
  fields("confirmText", confirmText);
  fields("confirmButton", confirmButton);
}

}  // namespace Tarvo::Module::Popup
