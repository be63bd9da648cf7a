/*
 * Checks that each source parses as JSON and publishes its text as read; a faulty one is reported
 * instead.
 */
#include "tools/bake/resources/resources.h"

#include "platform/net/json.h"
#include "tools/bake/files.h"

namespace bake {

void BakeResources(Bake& bake) {
  for (const fs::path& file : bake.Sources(".resource.json")) {
    const Origin origin{Origin::KeepName(file.string()), 1};
    const std::string text = ReadFile(file);
    if (platform::Json::Parse(text)) {
      // Two stems take off both endings: "sea/net.resource.json" gives "sea/net".
      bake.Publish("resource", (file.parent_path().filename() / file.stem().stem()).generic_string(), text, origin);
    } else {
      bake.Report(origin, "expected JSON");
    }
  }
}

}  // namespace bake
