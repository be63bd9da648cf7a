// A picture of one of the maker's other apps, with a title line and a button.
#pragma once

#include "module/popup/picture_popup.h"

namespace Tarvo::Module::Popup {

class Advertisement : public PicturePopup {
 public:
  Ref<Image> advertisementImage;
  Ref<Label> titleText;

  void SetPopUpTitle(const std::string& contents) { titleText->SetText(contents); }

  void Describe(Fields& fields) override {
    PicturePopup::Describe(fields);
    fields("advertisementImage", advertisementImage);
    fields("titleText", titleText);
  }

 protected:
  const Ref<Image>& Picture() const override { return advertisementImage; }
};

}  // namespace Tarvo::Module::Popup
