/*
 * Stores the state, then shows it on the mark; SetOn fires the event last, and only when the state
 * changes.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/fields.h"

namespace platform {

void Toggle::SetOn(bool on) {
  if (on == _on) return;
  SetOnSilently(on);
  onValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
  _on = on;
  if (_mark) _mark->SetActive(on);
}

void Toggle::Describe(Fields& fields) {
  fields("mark", _mark);
  fields("isOn", _on);
  Control::Describe(fields);
}

}  // namespace platform
