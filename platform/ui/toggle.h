// A box that a tap switches on and off. Its `mark` object is active while it is on.
#pragma once

#include "platform/core/event.h"
#include "platform/ui/control.h"

namespace platform {

class Toggle : public Control {
 public:
  Event<bool> onValueChanged;  // also when code changes it

  bool IsOn() const { return _on; }
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { SetOnSilently(_on); }
  void OnTap() override { SetOn(!_on); }

 private:
  Ref<Object> _mark;
  bool _on = false;
};

}  // namespace platform
