/*
 * Collects typed keys into a text and shows it through a label, with an optional placeholder and
 * blinking caret. Each frame settles the focus, then passes new keys through Type to SetText, then
 * updates the caret. SetText makes the text valid, cuts it to the limit, and tells listeners only
 * if the result differs from before.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/text/utf8.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets.h"

namespace platform {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr double kCaretShownSeconds = 0.6;

}  // namespace

void InputField::SetText(std::string_view text) {
  std::string accepted = Utf8::MakeValid(text);
  // The limit counts characters but resize takes bytes, so the byte size of the first _limit
  // characters is used and no character is split.
  if (_limit > 0) accepted.resize(Utf8::Left(accepted, _limit).size());
  if (accepted == _text) return;
  _text = accepted;
  ShowText();
  onValueChanged(accepted);  // a copy, since a listener may set the text again
}

int InputField::Length() const { return Utf8::Length(_text); }

void InputField::OnCreate() {
  _label->SetRich(false);
  ShowText();
}

void InputField::OnFrame() {
  // Focus goes before the keys are read, so keys arriving in the same frame as a press elsewhere
  // are not typed.
  if (!IsInteractable() || Widgets::WasPressedOutside(*this)) _focused = false;
  if (_focused && !Input::TypedText().empty()) Type(Input::TypedText());
  if (_caret) ShowCaret();
}

void InputField::Type(std::string_view keys) {
  std::string text = _text;
  for (const char key : keys) {
    if (key == '\b') {
      text.resize(Utf8::Left(text, Utf8::Length(text) - 1).size());
    } else if (static_cast<unsigned char>(key) >= ' ' || (key == '\n' && _multiline)) {
      text += key;
    }
  }
  SetText(text);
}

void InputField::ShowText() {
  _label->SetText(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty());
}

void InputField::ShowCaret() {
  // Shown for the first 0.6 of each second: at 12.3 the remainder 0.3 shows it, at 12.7 the
  // remainder 0.7 hides it.
  _caret->SetActive(_focused && std::fmod(Time::RealNow(), kBlinkSeconds) < kCaretShownSeconds);
  if (_focused) _caret->SetLocalPosition(_label->EndCaret().Center());
}

void InputField::Describe(Fields& fields) {
  fields("label", _label);
  fields("placeholder", _placeholder);
  fields("caret", _caret);
  fields("limit", _limit);
  fields("multiline", _multiline);
  fields("text", _text);
  Control::Describe(fields);
}

}  // namespace platform
