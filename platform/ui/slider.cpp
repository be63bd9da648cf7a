/*
 * Turns a value into anchors for the bar and the handle, and a finger's place on the handle's
 * parent back into a value. Both ways end in SetValue, which clamps, redraws and then tells the
 * listeners.
 */
#include "platform/ui/slider.h"

#include <utility>

namespace platform {

void Slider::SetValue(float value) {
  const float before = std::exchange(_value, Clamp(value, _min, _max));
  ShowValue();
  if (_value != before) onValueChanged(_value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& eventData) {
  if (!_handle) return;
  const Ref<Widget> track = Widget::Of(_handle->Parent());
  const Rect rect = track->LocalRect();
  // With a range of 0 to 10 and a track from -100 to 100, a finger at 50 gives 0.75 and so 7.5.
  SetValue(Lerp(_min, _max, InverseLerp(rect.min.x, rect.max.x, track->ScreenToLocal(eventData.position).x)));
}

void Slider::ShowValue() {
  const float share = InverseLerp(_min, _max, _value);
  if (_fill) {
    Widget::Of(_fill)->SetPivot({0, 0.5f});
    Widget::Of(_fill)->SetAnchors({{0, 0}, {share, 1}});
    Widget::Of(_fill)->SetOffsets({}, {});
  }
  if (_handle) {
    Widget::Of(_handle)->SetPivot({0.5f, 0.5f});
    Widget::Of(_handle)->SetAnchors({{share, 0.5f}, {share, 0.5f}});
  }
}

void Slider::Describe(Fields& fields) {
  fields("fill", _fill);
  fields("handle", _handle);
  fields("value", _value);
  fields("min", _min);
  fields("max", _max);
}

}  // namespace platform
