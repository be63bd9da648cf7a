// An icon, a message and one button: the connection, server and service errors.
#pragma once

#include "module/popup/icon_popup.h"

namespace Tarvo::Module::Popup {

class Exception : public IconPopup {
 public:
  void ResetPadding() override { FitPanel(WidthForTitle(), PlaceIconAndTitle()); }
};

}  // namespace Tarvo::Module::Popup
