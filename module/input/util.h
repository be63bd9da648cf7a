#pragma once

#include "module/module.h"

namespace Tarvo::Module::Input {

/// Whether a widget stands between a pointer and the scene.
class Util {
 public:
  static bool IsMouseOverUI();
  /// By its place in the list of touches; any other index asks about the mouse.
  static bool IsTouchOverUI(int touchIndex);
};

}  // namespace Tarvo::Module::Input
