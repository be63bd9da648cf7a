/*
 * Lays out a panel with a title and a button at its foot. Kinds built on it measure their contents
 * in ResetPadding and hand the height to FitPanel.
 */
#include "module/popup/message_popup.h"

#include "module/popup/define.h"

namespace Tarvo::Module::Popup {

void MessagePopup::OnCreate() {
  ConfirmPopup::OnCreate();
  ResetPadding();
}

void MessagePopup::FitPanel(float width, float contentHeight) {
  // For contents 200 high and a button 100 high, the panel is 67 + 200 + 42 + 100 + 53 = 462 high.
  // The button's centre goes to -(231 - 50 - 53) = -128, which leaves 53 below it.
  const float height = kTopMargin + contentHeight + kGap + ButtonHeight() + kBottomMargin;
  backgroundImage->GetWidget()->SetSizeDelta({width, height});
  PlaceButton(-(height / 2 - ButtonHeight() / 2 - kBottomMargin));
}

float MessagePopup::WidthForTitle() const { return titleText->GetWidget()->Width() + 2 * kSideMargin; }

void MessagePopup::Describe(Fields& fields) {
  ConfirmPopup::Describe(fields);
  fields("backgroundImage", backgroundImage);
  fields("titleText", titleText);
}

}  // namespace Tarvo::Module::Popup
