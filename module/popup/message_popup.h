// A panel with a title and one button at its foot.
#pragma once

#include "module/popup/confirm_popup.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::Popup {

class MessagePopup : public ConfirmPopup {
 public:
  Ref<Image> backgroundImage;
  Ref<Label> titleText;

  void SetTitleText(const std::string& contents) override { titleText->SetText(contents); }
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

  // Sizes the panel for contents of that height above the button, and puts the button under them.
  void FitPanel(float width, float contentHeight);
  float WidthForTitle() const;
};

}  // namespace Tarvo::Module::Popup
