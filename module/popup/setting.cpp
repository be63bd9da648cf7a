/*
 * Sizes the settings panel around its column of buttons, once at creation and again whenever
 * `ResetPadding` is called.
 */
#include "module/popup/setting.h"

namespace Tarvo::Module::Popup::Scripts::Types {

namespace {

constexpr float kBesideButtons = 46;
constexpr float kAboveButtons = 104;
constexpr float kBelowButtons = 88;

}  // namespace

void Setting::OnCreate() {
  ClosablePopup::OnCreate();
  // A column that changes size after this needs another `ResetPadding`.
  ResetPadding();
}

void Setting::ResetPadding() {
  // The size is set, not added to, so repeated calls do not grow the panel. A column of 500 by 300
  // gives 500 + 92 by 300 + 104 + 88, that is 592 by 492.
  backgroundImage->GetWidget()->SetSizeDelta(buttonsRectTr->Size() +
                                             Vec2(2 * kBesideButtons, kAboveButtons + kBelowButtons));
}

void Setting::Describe(Fields& fields) {
  ClosablePopup::Describe(fields);
  fields("backgroundImage", backgroundImage);
  fields("likeImage", likeImage);
  fields("privacyImage", privacyImage);
  fields("likeText", likeText);
  fields("privacyText", privacyText);
  fields("gdprSettingText", gdprSettingText);
  fields("likeButton", likeButton);
  fields("privacyButton", privacyButton);
  fields("gdprSettingButton", gdprSettingButton);
  fields("GdprSettingButtonRoot", GdprSettingButtonRoot);
  fields("buttonsRectTr", buttonsRectTr);
}

}  // namespace Tarvo::Module::Popup::Scripts::Types
