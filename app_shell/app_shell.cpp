/*
 * Forwards the shell's analytics events and text lookups to the managers behind them, giving its
 * scenes short free functions to call.
 */
#include "app_shell/app_shell.h"

#include "game/common/firebase_manager.h"
#include "module/localize/localize_resource_manager.h"

namespace Tarvo::Module::CommonScene {

using Localize::LocalizeResourceManager;

void ReportEntry(std::string_view name) {
  Game::Wardling::Scripts::Common::FirebaseManager::Instance().GameEntry(name);
}

std::string PackText(std::string_view key) { return LocalizeResourceManager::Instance().GetStringByKey(key); }

// A static lookup, so it needs no manager instance.
std::string DefaultText(std::string_view key) { return LocalizeResourceManager::GetDefaultStringByKey(key); }

}  // namespace Tarvo::Module::CommonScene
