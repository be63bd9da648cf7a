// Makes the links in the label on its object open in the web view when tapped.
#pragma once

#include <string>

#include "module/module.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_handler.h"

namespace Tarvo::Module::Core {

class TMProHyperLink : public PointerHandler {
 public:
  // Its links can be tapped at once.
  void SetMessage(std::string message) { Get<Label>()->SetText(std::move(message)); }

  void OnPointerClick(const PointerEvent& eventData) override;

 protected:
  void OnCreate() override { Get<Label>()->SetTouchable(true); }
};

}  // namespace Tarvo::Module::Core
