// Applies the settings that hold for the whole run, the first time that one is created.
#pragma once

#include "module/module.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::CommonScene {

class DataInitializer : public Component {
 public:
  // The advertising units, one finger app-wide, the version code for the service. Only the first call of a run applies
  // them; a game opened past its logo calls this before its first scene, as the logo would have.
  static void ApplyOnce();

 protected:
  void OnCreate() override { ApplyOnce(); }
};

}  // namespace Tarvo::Module::CommonScene
