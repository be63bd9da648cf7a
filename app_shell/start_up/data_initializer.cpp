/*
 * Applies the app-wide settings behind a flag that sits in a shared service and not in the
 * component, so a later DataInitializer finds it already set.
 */
#include "app_shell/start_up/data_initializer.h"

#include <utility>

#include "module/native/native_manager.h"
#include "module/server/server_manager.h"
#include "platform/core/service.h"
#include "platform/input/input.h"

namespace Tarvo::Module::CommonScene {
namespace {

struct StartUpSettings {
  bool _init = false;
};

}  // namespace

void DataInitializer::ApplyOnce() {
  // The flag is set before the work starts, so a repeated call returns here.
  if (std::exchange(Service<StartUpSettings>()._init, true)) return;
  Native::NativeManager::UseConfiguredUnits();
  platform::Input::SetMultiTouch(false);
  Server::ServerManager::Instance().VersionCode = Native::NativeManager::NativeBridge().GetVersionCode();
}

}  // namespace Tarvo::Module::CommonScene
