/*
 * Runs the game inside the test process and turns what it reports into test results. Restart
 * builds a driver whose trace records all pass through Record, which keeps them for Seen and turns
 * the bad ones into errors. TearDown then fails the test if any error was not taken before.
 */
#include "tests/support/game_test.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/scene/scene_loader.h"
#include "tools/bake/files.h"
#include "tools/bake/scenes/scene_compiler.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

// The sources are found from the build folder, which lies somewhere inside the project.
fs::path ProjectFolder() {
  // Climbs until the marker file is found, and stops at the root folder if it never is.
  fs::path folder = BuildPath("");
  while (folder.has_relative_path() && !fs::exists(folder / "CMakePresets.json")) folder = folder.parent_path();
  return folder;
}

const bake::SceneCompiler& CompilerWithAllPrefabs() {
  // Built on the first call and then shared by later ones, so the walk through both folders
  // happens once per process.
  static const bake::SceneCompiler kCompiler = [] {
    bake::SceneCompiler compiler;
    for (const char* folder : {"content", "tests/content"}) {
      for (const auto& entry : fs::recursive_directory_iterator(ProjectFolder() / folder)) {
        if (entry.path().native().ends_with(".prefabs.yaml")) compiler.AddPrefabs(bake::ReadYaml(entry.path()));
      }
    }
    return compiler;
  }();
  return kCompiler;
}

}  // namespace

std::string BuildPath(std::string_view name) {
  // Drops the program's name and then its folder: /p/build/tests/run gives /p/build.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "wardling-test-XXXXXX") {
  // mkdtemp overwrites the X's in place, so path then holds the real name.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

void GameTest::TearDown() {
  // The driver goes first, so that errors reported while it shuts down are still counted below.
  driver.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void GameTest::Restart() {
  // Ends the old driver before the new one is made; the assignment alone would have both alive for
  // a moment. Earlier records and errors are kept.
  driver.reset();
  driver = std::make_unique<drive::Driver>(launch.options, types, [this](const TraceRecord& r) { Record(r); });
  if (!launch.scene.empty()) driver->Open(launch);
}

void GameTest::Open(const std::string& scene, const std::string& child) {
  driver->Open({launch.options, scene, child});
}

Ref<Object> GameTest::Add(const std::string& yaml) {
  const Data source = bake::ParseYaml(yaml, "test.yaml");
  const bool usesPrefabs = yaml.find("prefab: ") != std::string::npos;
  const Data baked =
      usesPrefabs ? CompilerWithAllPrefabs().CompileScene(source) : bake::SceneCompiler().CompileScene(source);
  const std::unique_ptr<Object> holder = Service<SceneLoader>().Build(baked);
  const std::vector<Ref<Object>> objects = holder->Children();
  // Detaches the objects from the holder, which is destroyed on return. Walking a separate list
  // keeps the loop independent of the holder's changing children.
  for (const auto& object : objects) object->SetParent(nullptr, Keep::LocalPose);
  // Throws if the text described no objects.
  return objects.at(0);
}

// Rounds to the nearest frame, since truncating could lose one when the product falls just below a
// whole number.
void GameTest::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * Time::kFrameRate))); }

void GameTest::Tap(Vec2 windowPoint) {
  driver->Down(windowPoint);
  driver->Up();
}

void GameTest::Tap(std::string_view path) {
  const auto report = drive::Driver::Look(path);
  if (!report || !report->touch) throw std::runtime_error(Format("{0} cannot be touched now", path));
  Tap(report->touch->Center());
}

std::vector<std::string> GameTest::Seen(std::string_view kind, std::string_view field) const {
  std::vector<std::string> values;
  for (const TraceRecord& record : records) {
    if (record.kind == kind) values.push_back(record[field]);
  }
  return values;
}

void GameTest::Record(const TraceRecord& record) {
  records.push_back(record);
  if (record.kind == "missing") _errors.push_back(Format("missing {0}: {1}", record["what"], record["name"]));
  if (record.kind == "log" && record["level"] == "error") _errors.push_back(record["text"]);
}

}  // namespace tests
