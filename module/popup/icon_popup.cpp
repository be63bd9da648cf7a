/*
 * Sets a popup's icon and stacks icon and title from the panel's top edge downwards.
 */
#include "module/popup/icon_popup.h"

#include "module/popup/define.h"

namespace Tarvo::Module::Popup {

void IconPopup::SetSprite(const Sprite& sprite) {
  titleImage->SetSprite(sprite);
  titleImage->SetNativeSize();
}

float IconPopup::PlaceIconAndTitle() {
  // With an icon 100 high and a title 50 high, the title sits at -(67 + 142) = -209 and the result
  // is 192. The top margin is not in the result, because FitPanel adds it.
  const float aboveTitle = titleImage->GetWidget()->Height() + kGap;
  titleImage->GetWidget()->SetAnchoredY(-kTopMargin);
  titleText->GetWidget()->SetAnchoredY(-kTopMargin - aboveTitle);
  return aboveTitle + titleText->GetWidget()->Height();
}

void IconPopup::Describe(Fields& fields) {
  MessagePopup::Describe(fields);
  fields("titleImage", titleImage);
}

}  // namespace Tarvo::Module::Popup
