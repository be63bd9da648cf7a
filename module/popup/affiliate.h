// The picture of an event, with a button.
#pragma once

#include "module/popup/picture_popup.h"

namespace Tarvo::Module::Popup {

class Affiliate : public PicturePopup {
 public:
  Ref<Image> affiliateImage;

  void Describe(Fields& fields) override {
    PicturePopup::Describe(fields);
    fields("affiliateImage", affiliateImage);
  }

 protected:
  const Ref<Image>& Picture() const override { return affiliateImage; }
};

}  // namespace Tarvo::Module::Popup
