/*
 * Answers the plugin's general requests by method name. Questions return their value at once, the
 * intro reports its end by message, and links and pages go through the module's link functions.
 */
#include "module/native/plugin/util_plugin.h"

#include "module/native/links.h"
#include "module/native/plugin/overlay.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"

namespace Tarvo::Module::Native {
namespace {

void ShowStorePage(std::string_view package) {
  // The setting is a pattern for the package name: "shop/{0}" with "a.b" gives "shop/a.b". Without
  // one, the game's own card is shown.
  if (const std::string store = Settings::Get("store").AsString(); store.empty()) {
    ShowOwnPage();
  } else {
    OpenLink(Format(store, package));
  }
}

}  // namespace

Json UtilPlugin::Answer(std::string_view method, const Arguments& arguments) {
  if (method == "getVersion") return Device::VersionCode();
  // Callers must use exactly this spelling, since an unknown name falls through to the null
  // result.
  if (method == "getContury") return Settings::Get("country").AsString("AOS");
  if (method == "isWifiConnected") return Device::IsReachable();

  if (method == "showIntroVideo") {
    Overlay::Show("plugin/intro", Then(&UtilPlugin::Send, "OnIntroVideoFinished", ""));
  } else if (method == "openWebView" || method == "openWebAppView" || method == "showYoutube") {
    OpenLink(arguments.at(0).AsString());
  } else if (method == "moreApp" || method == "showAppPage") {
    // The explicit std::string gives both branches one type, and it keeps a copy alive for the
    // whole call.
    ShowStorePage(arguments.empty() ? std::string(Device::PackageName()) : arguments[0].AsString());
  } else if (method == "showCompanyPage" || method == "openSetting") {
    ShowOwnPage();
  } else if (method == "setLocalPush") {
    Log::Info("The notification is not scheduled: this device shows none");
  }
  return {};
}

}  // namespace Tarvo::Module::Native
