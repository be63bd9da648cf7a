#pragma once

#include <string>
#include <string_view>

#include "module/module.h"
#include "platform/net/json.h"

// The copies of replies that stand in when a request fails. An empty segment has none.
namespace Tarvo::Module::Server {

// Null unless the text is a JSON object.
Json ParseReply(std::string_view body);

// The copy in the game's resources, in Korean or English.
std::string BuiltInReply(std::string_view segment);

void SaveServerData(std::string_view segment, std::string_view body);

// The stored copy; when that is absent or unreadable, the built-in one, which is then stored.
Json LoadServerData(std::string_view segment);

}  // namespace Tarvo::Module::Server
