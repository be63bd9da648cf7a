// The settings: a column of buttons to rate the game (2), read about privacy (3) and change consent (4).
#pragma once

#include "module/core/custom_ui_button.h"
#include "module/popup/closable_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Popup::Scripts::Types {

// Maps the numbered slots of the popup interface to named buttons: slot 2 is like, 3 privacy, 4
// consent. Callers can set labels and callbacks by number through the base handle, without knowing
// this class.
class Setting : public ClosablePopup {
 public:
  Ref<Image> backgroundImage, likeImage, privacyImage;
  Ref<Label> likeText, privacyText, gdprSettingText;
  Ref<Core::CustomUIButton> likeButton, privacyButton, gdprSettingButton;
  // Separate from the button, so hiding the consent entry takes everything under this root with
  // it.
  Ref<Object> GdprSettingButtonRoot;
  // The panel takes its size from this one, so it must span the whole column.
  Ref<Widget> buttonsRectTr;

  void SetLikeSprite(const Sprite& sprite) { likeImage->SetSprite(sprite); }
  void SetPriavcySprite(const Sprite& sprite) { privacyImage->SetSprite(sprite); }
  void GdprSettingButtonSetActive(bool enable) { GdprSettingButtonRoot->SetActive(enable); }

  void AddListenerButton2(PopupCallback endCallback) override { Listen(likeButton, std::move(endCallback)); }
  void AddListenerButton3(PopupCallback endCallback) override { Listen(privacyButton, std::move(endCallback)); }
  void AddListenerButton4(PopupCallback endCallback) override { Listen(gdprSettingButton, std::move(endCallback)); }
  void SetButton2Text(const std::string& contents) override { likeText->SetText(contents); }
  void SetButton3Text(const std::string& contents) override { privacyText->SetText(contents); }
  void SetButton4Text(const std::string& contents) override { gdprSettingText->SetText(contents); }
  void ResetPadding() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

}  // namespace Tarvo::Module::Popup::Scripts::Types
