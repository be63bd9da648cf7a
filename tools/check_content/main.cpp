// wardling-check-content: builds every baked scene and prefab without running it, so that an unknown component, field,
// reference or asset fails the build with its file and line.
#include <cstdio>
#include <set>

#include "app/components.h"
#include "platform/assets/assets.h"
#include "platform/core/service.h"
#include "platform/core/trace.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_loader.h"

using namespace platform;

int main(int argc, char** argv) try {
  std::set<std::string> mistakes;
  const ComponentTypes types = app::AllComponentTypes();
  const Engine engine({.contentFolder = argc > 1 ? argv[1] : ""}, types);
  Trace::SetListener([&](const TraceRecord& record) {
    if (record["level"] == "error") mistakes.insert(record["text"]);
    if (record.kind == "missing") mistakes.insert(Format("missing {0}: {1}", record["what"], record["name"]));
  });

  for (const std::string& name : Assets::Names("prefab")) Prefab(name);
  for (const std::string& name : Assets::Names("scene")) {
    Service<SceneLoader>().Build(Assets::ReadData(*Assets::Find("scene", name)));
  }
  for (const std::string& mistake : mistakes) std::fprintf(stderr, "%s\n", mistake.c_str());
  return mistakes.empty() ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
