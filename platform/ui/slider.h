// A bar that shows a value from left to right: `fill` stretches over that share of its parent, and `handle` rides
// there in its own. With a handle the finger can move it; without one it is a progress bar.
#pragma once

#include "platform/core/event.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget.h"

namespace platform {

class Slider : public PointerHandler {
 public:
  Event<float> onValueChanged;  // also when code changes it

  float Value() const { return _value; }
  void SetValue(float value);  // clamped to the range
  void SetRange(float min, float max);

  bool AnswersPress() const override { return static_cast<bool>(_handle); }
  bool TakesDrag(Vec2) const override { return AnswersPress(); }
  void OnPointerDown(const PointerEvent& eventData) override { OnDrag(eventData); }
  void OnDrag(const PointerEvent& eventData) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { ShowValue(); }

 private:
  void ShowValue();

  Ref<Object> _fill;
  Ref<Object> _handle;
  float _value = 0;
  float _min = 0;
  float _max = 1;
};

}  // namespace platform
