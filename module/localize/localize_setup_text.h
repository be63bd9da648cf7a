#pragma once

#include <string>

#include "module/module.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Localize {

// Gives the label on its object the text of a key, and the font for it, when the object is created.
class LocalizeSetupText : public Component {
 public:
  void Describe(Fields& fields) override;

  std::string key;
  bool builtIn = false;  // a built-in text, for what may show before the pack is loaded

 protected:
  void OnCreate() override;
};

}  // namespace Tarvo::Module::Localize
