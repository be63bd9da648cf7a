// A message popup with an icon above its title.
#pragma once

#include "module/popup/message_popup.h"

namespace Tarvo::Module::Popup {

class IconPopup : public MessagePopup {
 public:
  Ref<Image> titleImage;

  void SetSprite(const Sprite& sprite) override;
  void Describe(Fields& fields) override;

 protected:
  // Returns the height that the two take.
  float PlaceIconAndTitle();
};

}  // namespace Tarvo::Module::Popup
