// Demo: popups that open on top of each other, and that the back key closes newest first.
#pragma once

#include <vector>

#include "module/core/custom_ui_button.h"
#include "platform/ui/button.h"

namespace Tarvo::Module::Core {

class BackKeySampleScene : public Component {
 public:
  std::vector<Ref<Object>> testPopups;
  std::vector<Ref<CustomUIButton>> popupCloseBtns;
  std::vector<Ref<Button>> popupOpenBtns;

  void OpenTestPopup(size_t index) { testPopups.at(index)->SetActive(true); }
  void CloseTestPopup(size_t index) { testPopups.at(index)->SetActive(false); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

}  // namespace Tarvo::Module::Core
