// The consent scene's panel: two boxes to tick, a page to read for each, and an OK that works while both are ticked.
#pragma once

#include "module/module.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_group.h"

namespace Tarvo::Module::CommonScene {

class PrivacyPolicyPopup : public Component {
 public:
  // Canvas pixels.
  static constexpr float FORM_WIDTH_MIN = 660;
  static constexpr float FORM_PADDING = 47;
  static constexpr float TEXT_PADDING = 94;

  Ref<Toggle> service, policy;
  Ref<Button> serviceRead, policyRead, btnOk;
  Ref<Label> okText;
  Ref<WidgetGroup> canvasGroup;
  bool isUpdateRefresh = true;
  Ref<Widget> bg, serviceForm, privacyForm, serviceText, privacyText;
  Color activeTextColor{73 / 255.f, 42 / 255.f, 21 / 255.f, 1};
  Color inactiveTextColor{129 / 255.f, 129 / 255.f, 129 / 255.f, 1};

  void Open(std::string serviceUrl, std::string privacyUrl, Action onConfirm);
  void OpenURL(const std::string& url);
  void OnValueChangeToggle(bool isOn);
  void OnButtonOk();
  void Describe(Fields& fields) override;

 protected:
  void OnFirstFrame() override { StartRoutine(CAppear()); }
  void OnFrame() override;

 private:
  Routine CAppear();
  void AllowOk(bool allowed);

  std::string _serviceUrl, _privacyUrl;
  int _toggleOnCount = 0;
  Action _onConfirm;
};

}  // namespace Tarvo::Module::CommonScene
