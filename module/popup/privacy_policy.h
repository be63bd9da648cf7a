// The privacy consent: a title, a body with links and one button, on a panel of fixed size.
#pragma once

#include "module/popup/message_popup.h"

namespace Tarvo::Module::Popup {

class PrivacyPolicy : public MessagePopup {
 public:
  Ref<Label> subTitleText;

  void SetSubTitleText(const std::string& contents) override { subTitleText->SetText(contents); }

  void Describe(Fields& fields) override {
    MessagePopup::Describe(fields);
    fields("subTitleText", subTitleText);
  }
};

}  // namespace Tarvo::Module::Popup
