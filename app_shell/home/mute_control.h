// Three switches for music, effects and narration. It hides its own object at the start, until something shows it.
#pragma once

#include "module/module.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace Tarvo::Module::CommonScene::Scripts::Home {

class MuteControl : public Component {
 public:
  Ref<Button> settingButton;
  Ref<Object> panel;
  Ref<Toggle> bgm, effect, narration;  // on is audible

  void ShowPanel() { panel->SetActive(!panel->IsActiveSelf()); }
  void BgmChange();
  void EffectChange();
  void NarrationChange();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace Tarvo::Module::CommonScene::Scripts::Home
