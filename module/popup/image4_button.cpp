/*
 * Lets the user pick one picture of a row. Each button is bound on the first frame to its position
 * in `imageButtons`, and a press moves the marks there and then reports that position through
 * `onClickButton`.
 */
#include "module/popup/image4_button.h"

namespace Tarvo::Module::Popup {

void ImageButton::Describe(Fields& fields) {
  fields("button", button);
  fields("dim", dim);
  fields("check", check);
}

void Image4Button::OnFirstFrame() {
  ClosablePopup::OnFirstFrame();
  int index = 0;
  for (const ImageButton& entry : imageButtons)
    entry.button->onClick.Add(Then(&Image4Button::OnClickImageButton, index++));
}

// Goes through all entries, so the former pick loses its marks without being remembered. The marks
// are already up to date when the listeners of `onClickButton` run.
void Image4Button::OnClickImageButton(int index) {
  for (int i = 0; i < std::ssize(imageButtons); ++i) {
    imageButtons[i].dim->SetActive(i == index);
    imageButtons[i].check->SetActive(i == index);
  }
  onClickButton(index);
}

void Image4Button::Describe(Fields& fields) {
  ClosablePopup::Describe(fields);
  fields("imageButtons", imageButtons);
}

}  // namespace Tarvo::Module::Popup
