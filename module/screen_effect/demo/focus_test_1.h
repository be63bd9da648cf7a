// Demo: the left mouse button closes the iris on the pointer, and the right one opens it again.
#pragma once

#include "module/module.h"
#include "platform/render/sprite.h"
#include "platform/tween/ease.h"

namespace Tarvo::Module::ScreenEffect {

class FocusTest1 : public Component {
 public:
  Sprite focusTexture;
  EaseCurve focusInAnimationCurve, focusOutAnimationCurve;

  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;

 private:
  void EndFocus();

  bool _isFocusing = false;
  bool _focusIn = false;  // the iris has closed once, so it may open
};

}  // namespace Tarvo::Module::ScreenEffect
