// The fixture of the popup tests.
#pragma once

#include "module/popup/popup_manager.h"
#include "tests/support/game_test.h"

namespace tests {

using namespace Tarvo::Module::Popup;

class PopupTest : public GameTest {
 protected:
  static PopupManager& Popups() { return PopupManager::Instance(); }
  static PopupExtension& Factory() { return Popups().Extension(); }
  static Ref<PopupBase> Top() { return Popups().GetAllInChildren<PopupBase>().back(); }

  auto Note(std::string word) {
    return listener.Then([this, word] { heard += word + " "; });
  }
  std::string Heard() { return std::exchange(heard, ""); }

  // Lets the top popup open, then taps one of its parts.
  void Press(std::string_view part) {
    Seconds(0.3f);
    Tap(Top()->Find(part)->Path());
  }

  Owner listener;
  std::string heard;
};

}  // namespace tests
