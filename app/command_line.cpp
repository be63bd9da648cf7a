/*
 * Turns the argument list into a Launch, reading it once from left to right. A bad option or value
 * leaves as a UsageError, which RunProgram prints as one line and turns into an exit status.
 * Sizes, seeds and languages are checked here, before the game starts; the scene and child names
 * are stored as typed, and OpenFirstScene looks them up later. An option given twice keeps its
 * last value.
 */
#include <algorithm>
#include <cstdio>
#include <random>

#include "app/launch.h"
#include "platform/core/format.h"
#include "platform/device/language.h"

namespace app {
namespace {

using namespace platform;

constexpr const char* kHelp = R"(Options:
  --fullscreen      fill the screen
  --size WxH        the size of the window (1280x720)
  --language NAME   english, korean, japanese, ...
  --data DIR        where progress is kept
  --content DIR     the baked content to play, if not the one beside the program
  --settings FILE   the web service and its probe addresses, as JSON
  --scene NAME      start in this scene, such as 6.Wardling_Sea
  --child NAME      the child in that chapter, such as tom
  --seed N          the seed of the random numbers
  --debug           behave as a debug build
)";

void SetSize(Options& options, const std::string& text) {
  constexpr int kLargestSide = 8192;
  // "1280x720" splits into two sides. A lone "1280" would fill both width and height, which is why
  // the count of sides is checked too. A side that is no number becomes 0 and fails the lower
  // bound.
  const std::vector<std::string> sides = Split(text, 'x');
  options.width = ParseInt(sides.front()).value_or(0);
  options.height = ParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  if (sides.size() != 2 || shorter < 1 || longer > kLargestSide) {
    throw UsageError(Format("--size takes WIDTHxHEIGHT, not \"{0}\"", text));
  }
}

uint64_t ParseSeed(const std::string& text) {
  const auto seed = ParseLong(text);
  if (!seed) throw UsageError(Format("--seed takes a whole number, not \"{0}\"", text));
  return *seed;
}

std::string CheckLanguage(const std::string& name) {
  if (!ParseLanguage(name)) throw UsageError(Format("there is no language \"{0}\"", name));
  return name;
}

}  // namespace

std::optional<Launch> ParseCommandLine(const std::vector<std::string>& arguments, bool headless) {
  Launch launch;
  Options& options = launch.options;
  options.headless = headless;
  // Drawn before the loop, so that a --seed on the command line replaces it. A headless run keeps
  // the default seed of Options and can be repeated.
  if (!headless) options.seed = std::random_device()();

  // --help returns at once, so nothing after it is read, though a bad option before it still
  // throws.
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& option = *next++;
    // Takes the next argument and steps past it, whatever it looks like: in "--scene --debug" the
    // scene is named "--debug".
    const auto value = [&]() -> const std::string& {
      if (next == arguments.end()) throw UsageError(Format("{0} needs a value", option));
      return *next++;
    };
    // clang-format off
    if (option == "--data") options.dataFolder = value();
    else if (option == "--content") options.contentFolder = value();
    else if (option == "--seed") options.seed = ParseSeed(value());
    else if (option == "--size") SetSize(options, value());
    else if (option == "--language") options.language = CheckLanguage(value());
    else if (option == "--settings") options.settingsFile = value();
    else if (option == "--debug") options.debug = true;
    else if (option == "--scene") launch.scene = value();
    else if (option == "--child") launch.child = value();
    else if (option == "--fullscreen" && !headless) options.fullscreen = true;
    else if (option == "--help") return std::fputs(kHelp, stdout), std::nullopt;
    else throw UsageError(Format("unknown option \"{0}\"; --help lists them", option));
    // clang-format on
  }
  return launch;
}

}  // namespace app
