/*
 * Keeps a review field, its counter and the send button in step. Each frame refreshes the counter
 * and enables send only for text that is not blank, while each edit is checked against the line
 * limit and undone if it breaks it. On send the text is copied to `inputedText` for the callback
 * to read.
 */
#include "module/popup/review_input.h"

#include <algorithm>

#include "module/popup/define.h"
#include "platform/text/utf8.h"

namespace Tarvo::Module::Popup {

namespace {

constexpr float kInputSideMargin = 60;
constexpr float kBelowTitle = 20;

}  // namespace

void ReviewInput::OnCreate() {
  MessagePopup::OnCreate();
  contentsInput->onValueChanged.Add(Then(&ReviewInput::OnInputTextChanged));
}

void ReviewInput::OnFirstFrame() {
  MessagePopup::OnFirstFrame();
  // `OnFrame` restyles the button only on a change, so the starting look is set here.
  SetTouchableSendButton(false);
}

void ReviewInput::OnFrame() {
  MessagePopup::OnFrame();
  textLimitText->SetText(Format("{0}/{1}", contentsInput->Length(), LIMITED_INPUT_TEXT_LEN));
  const bool canSend = !Utf8::IsBlank(contentsInput->Text());
  if (canSend != confirmButton->Interactouble) SetTouchableSendButton(canSend);
}

void ReviewInput::SetTouchableSendButton(bool enable) {
  confirmButton->Interactouble = enable;
  confirmText->SetColor(enable ? Define::ACTIVE_TEXT_COLOR : Define::INACTIVE_TEXT_COLOR);
  buttonImage->SetSprite(enable ? activeButtonSprite : inactiveButtonSprite);
}

void ReviewInput::OnInputTextChanged(const std::string& value) {
  // Lines are newlines plus one: four newlines make 5 lines and pass, a fifth makes 6 and brings
  // back the last accepted text.
  const auto lines = std::count(value.begin(), value.end(), '\n') + 1;
  if (lines > FORCE_NEWLINE_LIMIT) {
    contentsInput->SetText(_prevInputFieldValue);
  } else {
    _prevInputFieldValue = value;
  }
}

void ReviewInput::AddListenerButton1(PopupCallback endCallback) {
  // Added ahead of the base listener, so the text is in place when the caller's callback runs.
  confirmButton->onComplete.Add(Then([this] { inputedText = contentsInput->Text(); }));
  MessagePopup::AddListenerButton1(std::move(endCallback));
}

void ReviewInput::ResetPadding() {
  const Ref<Widget> title = titleText->GetWidget();
  const Ref<Widget> box = Widget::Of(contentsInput);
  FitPanel(box->Width() + 2 * kInputSideMargin, title->Height() + box->Height());
  title->SetAnchoredY(-kTopMargin);
  // Y grows upwards: under a title 50 high the box is placed 70 below the title's own offset.
  box->SetAnchoredY(-kTopMargin - title->Height() - kBelowTitle);
}

void ReviewInput::Describe(Fields& fields) {
  MessagePopup::Describe(fields);
  fields("buttonImage", buttonImage);
  fields("textLimitText", textLimitText);
  fields("placeholderText", placeholderText);
  fields("activeButtonSprite", activeButtonSprite);
  fields("inactiveButtonSprite", inactiveButtonSprite);
  fields("contentsInput", contentsInput);
}

}  // namespace Tarvo::Module::Popup
