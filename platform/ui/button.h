// A plain button, without sound or animation.
#pragma once

#include "platform/core/event.h"
#include "platform/ui/control.h"

namespace platform {

class Button : public Control {
 public:
  Event<> onClick;

 protected:
  void OnTap() override { onClick(); }
};

}  // namespace platform
