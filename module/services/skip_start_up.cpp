#include "module/services/skip_start_up.h"

#include "module/localize/localize_resource_manager.h"
#include "module/native/native_manager.h"
#include "module/server/server_manager.h"
#include "platform/device/device.h"

namespace Tarvo::Module::Services {

void SkipStartUp() {
  Native::NativeManager::UseConfiguredUnits();
  auto& server = Server::ServerManager::Instance();
  server.VersionCode = Native::NativeManager::NativeBridge().GetVersionCode();
  server.ShowLog = Device::IsDebugBuild();
  server.InitRequestAtOnce();

  auto& localize = Localize::LocalizeResourceManager::Instance();
  localize.LoadBundleAtOnce();
  localize.LoadTextDataFromBundle(Localize::LocalizeResourceManager::kGameTextTable);
}

}  // namespace Tarvo::Module::Services
