/*
 * Copies a template button for each option on the first frame and turns taps on the copies into
 * value changes. A tap on the control itself folds or unfolds the list, and a pick or a press
 * outside folds it. Picks and code both go through SetValue, which clamps, updates the caption and
 * then tells the listeners.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets.h"

namespace platform {

void Dropdown::SetValue(int value) {
  const int before = std::exchange(_value, value);
  ShowValue();
  // Compared after the clamp: with three options and a value of 2, SetValue(9) ends at 2 again and
  // raises nothing.
  if (_value != before) onValueChanged(_value);
}

void Dropdown::ShowValue() {
  // With no options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow. The value is then kept as given.
  if (_options.empty()) return;
  _value = std::clamp(_value, 0, static_cast<int>(_options.size()) - 1);
  _caption->SetText(_options[_value]);
}

void Dropdown::OnFirstFrame() {
  int index = 0;
  for (const std::string& option : _options) {
    const Ref<Button> item = Instantiate(_item, _item->Parent());
    item->SetName(option);
    item->GetInChildren<Label>(Search::All)->SetText(option);
    item->onClick.Add(Then(&Dropdown::Pick, index++));
    item->SetActive(true);
  }
}

void Dropdown::OnFrame() {
  if (Widgets::WasPressedOutside(*this)) _item->Parent()->SetActive(false);
}

void Dropdown::OnTap() { _item->Parent()->SetActive(!_item->Parent()->IsActiveSelf()); }

void Dropdown::Pick(int index) {
  // Folded before the value is set, so listeners already find the list closed.
  _item->Parent()->SetActive(false);
  SetValue(index);
}

void Dropdown::Describe(Fields& fields) {
  fields("options", _options);
  fields("value", _value);
  fields("caption", _caption);
  fields("item", _item);
  Control::Describe(fields);
}

}  // namespace platform
