// Takes a short review and hands it over in `inputedText` when send is pressed.
#pragma once

#include "module/popup/message_popup.h"
#include "platform/ui/input_field.h"

namespace Tarvo::Module::Popup {

class ReviewInput : public MessagePopup {
 public:
  static constexpr int LIMITED_INPUT_TEXT_LEN = 200;  // shown by the counter; the template's field enforces it
  static constexpr int FORCE_NEWLINE_LIMIT = 5;       // lines

  Ref<Image> buttonImage;
  Ref<Label> textLimitText;
  Ref<Label> placeholderText;
  Sprite activeButtonSprite;
  Sprite inactiveButtonSprite;
  Ref<InputField> contentsInput;

  void SetPlaceholderText(const std::string& contents) { placeholderText->SetText(contents); }
  void SetTouchableSendButton(bool enable);
  void OnInputTextChanged(const std::string& value);

  void AddListenerButton1(PopupCallback endCallback) override;
  void ResetPadding() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::string _prevInputFieldValue;
};

}  // namespace Tarvo::Module::Popup
