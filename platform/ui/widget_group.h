// Fades the widgets on and under its object together, and can let presses through them.
#pragma once

#include "platform/scene/fields.h"

namespace platform {

class WidgetGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  bool IsTouchable() const { return _touchable; }
  void SetTouchable(bool touchable) { _touchable = touchable; }

  void Describe(Fields& fields) override {
    fields("alpha", _alpha);
    fields("touchable", _touchable);
  }

 private:
  float _alpha = 1;
  bool _touchable = true;
};

}  // namespace platform
