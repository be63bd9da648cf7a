// Demo: the iris follows the mouse, and the wheel sizes it.
#pragma once

#include "module/module.h"
#include "platform/render/sprite.h"

namespace Tarvo::Module::ScreenEffect {

class FocusTest2 : public Component {
 public:
  float wheelSpeed = 10;
  Sprite texture2D;

  void Describe(Fields& fields) override;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float _scroll = 0;  // the size of the hole
};

}  // namespace Tarvo::Module::ScreenEffect
