// A box to type in. A tap gives it the keys and a press elsewhere takes them away; typing adds to the end of the text.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/ui/control.h"

namespace platform {

class Label;

class InputField : public Control {
 public:
  Event<const std::string&> onValueChanged;  // also when code changes it

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);  // cut to the limit
  int Length() const;                   // in characters
  bool IsFocused() const { return _focused; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { _focused = false; }
  void OnTap() override { _focused = true; }

 private:
  void Type(std::string_view keys);
  void ShowText();
  void ShowCaret();

  Ref<Label> _label;
  Ref<Object> _placeholder;  // active while the text is empty
  Ref<Object> _caret;        // a child of the label
  int _limit = 0;            // characters; 0 is no limit
  bool _multiline = false;
  std::string _text;
  bool _focused = false;
};

}  // namespace platform
