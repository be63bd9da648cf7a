#include "module/popup/home.h"

#include "module/popup/define.h"

namespace Tarvo::Module::Popup {

void Home::ResetPadding() {
  // The sub-title wraps in the panel's width, so that comes first.
  const Ref<Widget> panel = backgroundImage->GetWidget();
  panel->SetSizeDelta({WidthForTitle(), panel->Height()});

  const float aboveSubTitle = PlaceIconAndTitle() + textInterval;
  subTitleText->GetWidget()->SetAnchoredY(-kTopMargin - aboveSubTitle);
  FitPanel(panel->Width(), aboveSubTitle + subTitleText->GetWidget()->Height());
}

void Home::Describe(Fields& fields) {
  IconPopup::Describe(fields);
  fields("subTitleText", subTitleText);
  fields("textInterval", textInterval);
}

}  // namespace Tarvo::Module::Popup
