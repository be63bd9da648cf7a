/*
 * Completes the launch options and keeps them for the run. An empty data folder becomes the user's
 * own unless the run is headless, and a temporary one if it is still empty after that. Launch owns
 * that temporary folder and deletes it when the services are released; as they go newest first, it
 * outlasts the services made after it.
 */
#include "platform/engine/options.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/assets/assets.h"
#include "platform/core/service.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Launch {
  ~Launch() {
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    if (ownsDataFolder) fs::remove_all(options.dataFolder, ignored);
  }

  Options options;
  bool ownsDataFolder = false;
};

// Beside the program in the build folder, one up from the tests and benchmarks, or where `cmake --install` puts it.
std::string FindContentFolder() {
  // On Linux this link names the running program, so the search does not depend on the current
  // directory.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const char* place : {"content", "../content", "../share/wardling/content"}) {
    // Looks for the index file, so a folder that merely has the right name is passed over.
    if (fs::exists(programFolder / place / Assets::kIndexFile)) return (programFolder / place).lexically_normal();
  }
  throw std::runtime_error("cannot find the game's content; ./play builds it");
}

std::string MakeTemporaryFolder() {
  std::string path = fs::temp_directory_path() / "wardling-XXXXXX";
  // mkdtemp overwrites the six X's in place, so the path must be a writable buffer.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary data folder");
  return path;
}

// Empty when the home folder cannot be written to.
std::string UserDataFolder() {
  char* path = SDL_GetPrefPath("", "wardling");
  std::string folder = path ? path : "";
  SDL_free(path);
  return folder;
}

}  // namespace

const Options& LaunchOptions() { return Service<Launch>().options; }

void SetLaunchOptions(Options options) {
  if (options.contentFolder.empty()) options.contentFolder = FindContentFolder();
  if (options.dataFolder.empty() && !options.headless) options.dataFolder = UserDataFolder();

  Launch& launch = Service<Launch>();
  // Decided before the temporary folder is made, so a folder that the caller named is not deleted
  // at the end.
  launch.ownsDataFolder = options.dataFolder.empty();
  if (launch.ownsDataFolder) options.dataFolder = MakeTemporaryFolder();
  std::error_code reportedBySaving;
  fs::create_directories(options.dataFolder, reportedBySaving);
  launch.options = std::move(options);
}

}  // namespace platform
