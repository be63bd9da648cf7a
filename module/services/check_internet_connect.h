#pragma once

#include "module/module.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Services {

// Asks the probe addresses in turn, before its first frame. When none answers it shows the popup that quits the game.
class CheckInternetConnect : public Component {
 public:
  Event<> onInternetConnectChecked;

 protected:
  void OnFirstFrame() override;

 private:
  static Routine CCheckInternetConnection(Callback<bool> syncResult);
  void OnChecked(bool connected);
  void InternetErrorPopup();
  void Quit();
};

}  // namespace Tarvo::Module::Services
