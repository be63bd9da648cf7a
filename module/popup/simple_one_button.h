// A message and one button: notices and the exit question.
#pragma once

#include "module/popup/define.h"
#include "module/popup/message_popup.h"

namespace Tarvo::Module::Popup::Scripts::Types {

class SimpleOneButton : public MessagePopup {
 public:
  void ResetPadding() override {
    FitPanel(WidthForTitle(), titleText->GetWidget()->Height());
    titleText->GetWidget()->SetAnchoredY(-kTopMargin);
  }
};

}  // namespace Tarvo::Module::Popup::Scripts::Types
