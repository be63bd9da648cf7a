#pragma once

#include <string>

#include "module/module.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Localize {

// Gives the sprite renderer and the image on its object a picture of the language pack, when the object is created.
class LocalizeSetupSprite : public Component {
 public:
  void Describe(Fields& fields) override;

  std::string imgName;

 protected:
  void OnCreate() override;
};

}  // namespace Tarvo::Module::Localize
