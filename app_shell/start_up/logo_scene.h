// The first scene: starts the analytics, has the plugin play its intro, and moves on when that has ended.
#pragma once

#include "module/module.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace Tarvo::Module::CommonScene {

class LogoScene : public Component {
 public:
  std::string nextScene;

  void OnIntroVideoFinish();
  void Describe(Fields& fields) override { fields("nextScene", nextScene); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
};

}  // namespace Tarvo::Module::CommonScene
