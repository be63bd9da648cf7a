// A row of pictures, of which the user picks one.
#pragma once

#include <vector>

#include "module/popup/closable_popup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::Popup {

struct ImageButton {
  Ref<Button> button;
  Ref<Image> dim;  // this and `check` show on the picked one
  Ref<Image> check;

  void Describe(Fields& fields);
};

class Image4Button : public ClosablePopup {
 public:
  std::vector<ImageButton> imageButtons;
  Event<int> onClickButton;

  void OnClickImageButton(int index);
  void Describe(Fields& fields) override;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Tarvo::Module::Popup
