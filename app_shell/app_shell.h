// The vocabulary of the app shell, and the managers that all of its scenes talk to.
#pragma once

#include <string>
#include <string_view>

#include "module/module.h"

namespace Tarvo::Module::CommonScene {

// Sends the analytics event "game_entry_" + name.
void ReportEntry(std::string_view name);

// From the language pack, and from the built-in texts that serve before it is loaded.
std::string PackText(std::string_view key);
std::string DefaultText(std::string_view key);

}  // namespace Tarvo::Module::CommonScene
