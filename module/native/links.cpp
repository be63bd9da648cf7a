#include "module/native/links.h"

#include "module/native/plugin/overlay.h"
#include "module/server/local_service.h"
#include "platform/device/device.h"

namespace Tarvo::Module::Native {

void OpenLink(const std::string& url) {
  if (url.starts_with("https://wardling.invalid/")) {
    ShowOwnPage();
  } else {
    Device::OpenLink(url);
  }
}

void ShowOwnPage() {
  // Once a real service is spoken to, "Nothing leaves this device" would be untrue.
  Overlay::Show(Server::LocalService::IsInUse() ? "plugin/private_card" : "plugin/no_page_card");
}

}  // namespace Tarvo::Module::Native
