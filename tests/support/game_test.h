// The base of every test that needs the game running. It fails on any error or missing content that was not expected.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/components.h"
#include "platform/scene/scenes.h"
#include "tools/drive/driver.h"

namespace tests {

using namespace platform;

// A file or folder of the build folder: "wardling-drive", "test-content".
std::string BuildPath(std::string_view name);

// A fresh folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::string path;
};

class GameTest : public testing::Test {
 protected:
  // Starts the engine with an empty scene and the tests' content. To change `launch` or add `types` first, do that in
  // the fixture's constructor.
  void SetUp() override { Restart(); }
  void TearDown() override;

  // Quits, and starts again on the same data folder, in `launch.scene` if that is set.
  void Restart();
  void Open(const std::string& scene, const std::string& child = "");

  // Adds objects, written as in a scene file, to the running scene, and returns the first.
  Ref<Object> Add(const std::string& yaml);

  void Frames(int count) { driver->Wait(count); }
  void Seconds(float seconds);
  void Tap(Vec2 windowPoint);
  void Tap(std::string_view path);  // in the middle of its touch box; it must be touchable

  template <class T = Object>
  static Ref<T> Find(std::string_view path) {
    if constexpr (std::is_same_v<T, Object>) {
      return Scenes::Root().Find(path);
    } else {
      return Scenes::Root().Find<T>(path);
    }
  }

  // One field of every record of a kind so far: Seen("sound", "key").
  std::vector<std::string> Seen(std::string_view kind, std::string_view field) const;

  // The errors and missing content ("missing sprite: cup") since the last call. Taking them is how a test expects them.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  TemporaryFolder dataFolder;
  app::Launch launch{{.contentFolder = BuildPath("test-content"), .dataFolder = dataFolder.path}};
  ComponentTypes types = app::AllComponentTypes();
  std::vector<TraceRecord> records;
  std::unique_ptr<drive::Driver> driver;

  virtual void Record(const TraceRecord& record);

 private:
  std::vector<std::string> _errors;
};

}  // namespace tests
