// A picture at its own size, as far as the screen allows, with one button over its lower edge.
#pragma once

#include "module/popup/confirm_popup.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::Popup {

class PicturePopup : public ConfirmPopup {
 public:
  void SetSprite(const Sprite& sprite) override;  // an empty one changes nothing
  void ResetPadding() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

  virtual const Ref<Image>& Picture() const = 0;

 private:
  Vec2 _maxPictureSize;
};

}  // namespace Tarvo::Module::Popup
