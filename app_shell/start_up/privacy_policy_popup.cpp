/*
 * Asks for consent to two documents and unlocks the OK button only when both toggles are counted
 * as on. Open stores the addresses and the confirm action before it activates the popup, CAppear
 * binds the handlers, and OnFrame fits the forms and the background to the texts.
 */
#include "app_shell/start_up/privacy_policy_popup.h"

#include <algorithm>

#include "module/native/native_manager.h"

namespace Tarvo::Module::CommonScene {
namespace {

constexpr int kToggles = 2;

void SetWidth(const Ref<Widget>& widget, float width) { widget->SetSizeDelta({width, widget->HeightDelta()}); }

}  // namespace

void PrivacyPolicyPopup::Describe(Fields& fields) {
  fields("service", service);
  fields("policy", policy);
  fields("serviceRead", serviceRead);
  fields("policyRead", policyRead);
  fields("btnOk", btnOk);
  fields("okText", okText);
  fields("canvasGroup", canvasGroup);
  fields("isUpdateRefresh", isUpdateRefresh);
  fields("bg", bg);
  fields("serviceForm", serviceForm);
  fields("privacyForm", privacyForm);
  fields("serviceText", serviceText);
  fields("privacyText", privacyText);
  fields("activeTextColor", activeTextColor);
  fields("inactiveTextColor", inactiveTextColor);
}

void PrivacyPolicyPopup::Open(std::string serviceUrl, std::string privacyUrl, Action onConfirm) {
  _serviceUrl = std::move(serviceUrl);
  _privacyUrl = std::move(privacyUrl);
  _onConfirm = std::move(onConfirm);
  SetActive(true);
}

// Unseen for one frame, in which the rows take their widths.
Routine PrivacyPolicyPopup::CAppear() {
  canvasGroup->SetAlpha(0);
  co_await Wait::EndOfFrame();
  canvasGroup->SetAlpha(1);
  service->onValueChanged.Add(Then(&PrivacyPolicyPopup::OnValueChangeToggle));
  policy->onValueChanged.Add(Then(&PrivacyPolicyPopup::OnValueChangeToggle));
  serviceRead->onClick.Add(Then(&PrivacyPolicyPopup::OpenURL, _serviceUrl));
  policyRead->onClick.Add(Then(&PrivacyPolicyPopup::OpenURL, _privacyUrl));
  btnOk->onClick.Add(Then(&PrivacyPolicyPopup::OnButtonOk));
  // OK stays locked until the toggle handler has counted both toggles.
  AllowOk(false);
}

void PrivacyPolicyPopup::OnFrame() {
  if (!isUpdateRefresh) return;
  // The wider text sets the width of both forms, so they stay equal: texts of 300 and 420 both get
  // 420 plus the text's offset and the padding.
  const float width =
      std::max(serviceText->WidthDelta(), privacyText->WidthDelta()) + serviceText->AnchoredPosition().x + TEXT_PADDING;
  // At or below the minimum the forms keep the width they have.
  if (width > FORM_WIDTH_MIN) {
    SetWidth(serviceForm, width);
    SetWidth(privacyForm, width);
  }
  // Comes last because it reads the form's new width. The padding counts once for each side.
  SetWidth(bg, serviceForm->WidthDelta() + 2 * FORM_PADDING);
}

void PrivacyPolicyPopup::OpenURL(const std::string& url) { Native::NativeManager::NativeBridge().OpenWebView(url); }

void PrivacyPolicyPopup::OnValueChangeToggle(bool isOn) {
  // The count moves by one with each change: from zero, one toggle set on, off and on gives 1, 0,
  // 1, and only the other one brings it to 2.
  _toggleOnCount += isOn ? 1 : -1;
  AllowOk(_toggleOnCount == kToggles);
}

void PrivacyPolicyPopup::OnButtonOk() {
  // Locked before the action runs, so a second press cannot confirm again.
  AllowOk(false);
  _onConfirm.Take()();
}

void PrivacyPolicyPopup::AllowOk(bool allowed) {
  btnOk->SetInteractable(allowed);
  okText->SetColor(allowed ? activeTextColor : inactiveTextColor);
}

}  // namespace Tarvo::Module::CommonScene
