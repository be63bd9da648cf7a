/*
 * Tests the current position of the mouse or of one touch against the widgets, reading the input
 * afresh on each call.
 */
#include "module/input/util.h"

#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace Tarvo::Module::Input {

bool Util::IsMouseOverUI() { return Widgets::IsOver(platform::Input::MousePosition()); }

bool Util::IsTouchOverUI(int touchIndex) {
  const std::vector<Touch>& touches = platform::Input::Touches();
  // With two touches, 0 and 1 pass; -1 and 2 ask about the mouse.
  const bool isTouch = touchIndex >= 0 && touchIndex < static_cast<int>(touches.size());
  return isTouch ? Widgets::IsOver(touches[touchIndex].position) : IsMouseOverUI();
}

}  // namespace Tarvo::Module::Input
