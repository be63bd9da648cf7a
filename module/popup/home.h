// A hero's picture, a title, a sub-title and one button: the question before quitting.
#pragma once

#include "module/popup/icon_popup.h"

namespace Tarvo::Module::Popup {

class Home : public IconPopup {
 public:
  Ref<Label> subTitleText;
  float textInterval = 0;  // between title and sub-title

  void SetSubTitleText(const std::string& contents) override { subTitleText->SetText(contents); }
  void ResetPadding() override;
  void Describe(Fields& fields) override;
};

}  // namespace Tarvo::Module::Popup
