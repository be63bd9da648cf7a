/*
 * Runs the start-up steps in order within one call: first the service's reply, then the language
 * bundle, then the game texts, which are read from that bundle.
 */
#include "module/services/skip_start_up.h"

#include "module/localize/localize_resource_manager.h"
#include "module/server/server_manager.h"
#include "platform/device/device.h"

namespace Tarvo::Module::Services {

void SkipStartUp() {
  auto& server = Server::ServerManager::Instance();
  server.ShowLog = Device::IsDebugBuild();
  server.InitRequestAtOnce();

  auto& localize = Localize::LocalizeResourceManager::Instance();
  localize.LoadBundleAtOnce();
  localize.LoadTextDataFromBundle(Localize::LocalizeResourceManager::kGameTextTable);
}

}  // namespace Tarvo::Module::Services
