// How the game is started: the command line that the window and the driver share, and the first scene.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/options.h"

namespace app {

inline constexpr int kUsageStatus = 2;

// A bad option, scene, child or command. Its text is one line for the user.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Launch {
  platform::Options options;
  std::string scene;  // empty: from the logo on
  std::string child;
};

// `arguments` has no program name. Gives none when help was asked for and printed.
std::optional<Launch> ParseCommandLine(const std::vector<std::string>& arguments, bool headless);

// Asks a running engine for the first scene. A later one than the logo starts as if start-up had run.
void OpenFirstScene(const Launch& launch);

// Runs the body of a program's `main`, turning what it throws into one line and an exit status.
int RunProgram(int argc, char** argv, bool headless, void (*run)(const Launch&));

}  // namespace app
