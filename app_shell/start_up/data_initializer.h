// Applies the settings that hold for the whole run, the first time that one is created.
#pragma once

#include "module/module.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::CommonScene {

class DataInitializer : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace Tarvo::Module::CommonScene
