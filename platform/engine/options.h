// How one run of the game was started.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct Options {
  // The driver and the tests: no window, no sound card, a virtual wall clock, and drawing only on request.
  bool headless = true;

  std::string contentFolder;  // the baked content; empty: the one that belongs to this program
  std::string dataFolder;     // empty: a temporary one when headless, else the user's own
  std::string settingsFile;   // empty: none
  std::string language;       // a pack name; empty: english when headless, else the system's
  uint64_t seed = 1;
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool debug = false;
};

// Those of the running engine, with the two folders filled in.
const Options& LaunchOptions();
void SetLaunchOptions(Options options);  // only the engine calls it

}  // namespace platform
