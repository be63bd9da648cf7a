// A button that unfolds a list of options. `item` is an inactive button with a label, copied beside itself for each
// option; its parent is the list, active while unfolded.
#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/control.h"

namespace platform {

class Button;
class Label;

class Dropdown : public Control {
 public:
  Event<int> onValueChanged;  // also when code changes it

  int Value() const { return _value; }
  void SetValue(int value);  // clamped to the options

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { ShowValue(); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTap() override;

 private:
  void Pick(int index);
  void ShowValue();

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Label> _caption;
  Ref<Button> _item;
};

}  // namespace platform
