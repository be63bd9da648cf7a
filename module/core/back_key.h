// Lets the device's back key complete the button on its object. Of all enabled ones, only the newest answers.
#pragma once

#include "module/module.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Core {

class CustomUIButton;

class BackKey : public Component {
 public:
  void AddBackKey();
  void RemoveBackKey();

 protected:
  void OnEnable() override { AddBackKey(); }
  void OnDisable() override { RemoveBackKey(); }
  void OnFrame() override;

 private:
  Ref<CustomUIButton> _backButton;
};

}  // namespace Tarvo::Module::Core
