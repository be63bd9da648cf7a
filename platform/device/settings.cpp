/*
 * Keeps the parsed settings file for the run; until one is loaded the root is no object, which is
 * how AreGiven can tell.
 */
#include "platform/device/settings.h"

#include "platform/core/format.h"
#include "platform/core/service.h"
#include "platform/store/whole_file.h"

namespace platform {
namespace {

struct LoadedSettings {
  Json root;
};

}  // namespace

bool Settings::AreGiven() { return Service<LoadedSettings>().root.IsObject(); }

const Json& Settings::Get(std::string_view key) { return Service<LoadedSettings>().root[key]; }

void Settings::Load(const std::string& path) {
  if (path.empty()) return;
  const auto text = ReadWholeFile(path);
  if (!text) throw BadSettings(Format("cannot read the settings file {0}", path));
  auto root = Json::Parse(*text);
  if (!root || !root->IsObject()) throw BadSettings(Format("the settings file {0} is not a JSON object", path));
  // Replaced only after every check has passed, so a throw leaves the root as it was. References
  // that Get returned earlier point into the old value.
  Service<LoadedSettings>().root = std::move(*root);
}

}  // namespace platform
