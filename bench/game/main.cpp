// bench-game: the whole game measured along the recordings that the tests leave in build/plays. bench/run calls it.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numeric>
#include <utility>

#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/render/picture.h"
#include "platform/window/window.h"
#include "tools/bake/files.h"
#include "tools/sheet/replay.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class Stopwatch {
 public:
  double LapMilliseconds() {
    // The end of one lap is the start of the next, so no time is lost between two calls.
    const auto start = std::exchange(_start, std::chrono::steady_clock::now());
    return std::chrono::duration<double, std::milli>(_start - start).count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// The game's own window, off screen. As a service it goes with the engine.
struct Display {
  void Draw() {
    window.Present();
    // Reading a pixel back makes the CPU wait until the GPU has drawn the frame. Without it the
    // lap would mostly time the queuing of commands.
    Pixel waitedFor;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &waitedFor);
  }

  Window window{"", LaunchOptions()};
};

double Percentile(std::vector<double> values, int percent) {
  std::sort(values.begin(), values.end());
  // The index is cut to a whole number: of 200 values the 95th percentile is the one at 190. The
  // percentage has to stay below 100, which would point past the end.
  return values.empty() ? 0 : values[values.size() * percent / 100];
}

double Mebibytes(const std::string& field) {
  const std::string status = bake::ReadFile("/proc/self/status");
  // The kernel writes a line such as "VmRSS:    2048 kB". The text after the colon goes to stod,
  // which skips the blanks and stops at the unit, so this gives 2. The field has to be in the
  // file.
  return std::stod(status.substr(status.find(field + ':') + field.size() + 1)) / 1024;
}

void Row(const std::string& what, double value, const char* unit, const char* goal) {
  std::printf("| %s | %.3g %s | %s |\n", what.c_str(), value, unit, goal);
}

struct Worst {
  void Offer(const std::string& candidate, double itsValue) {
    // The first of two equal values stays. With nothing above zero offered, the name remains
    // empty.
    if (itsValue > value) *this = {candidate, itsValue};
  }

  std::string name;
  double value = 0;
};

// Every frame is stepped and drawn, as in the game, and its logic timed apart.
void MeasureFrames(const sheet::Replay& replay) {
  std::map<std::string, std::vector<double>> logic, whole;
  std::string stage, loadedScene;
  Worst load;
  Stopwatch stopwatch;
  double lastLogic = 0;
  const auto listen = [&](const TraceRecord& record) {
    if (record.kind == "scene" || record.kind == "stage") stage = record["name"];
    // Remembered here and used up by the frame callback, which knows the times. A scene that
    // appears in frame 1 is not counted as a load.
    if (record.kind == "scene" && record.frame > 1) loadedScene = stage;
  };
  replay.Run(listen, [&](const std::string&) {
    // A background load builds the scene in the frame before it shows it.
    const double before = std::exchange(lastLogic, stopwatch.LapMilliseconds());
    logic[stage].push_back(lastLogic);
    Service<Display>().Draw();
    // The second lap covers the drawing alone, so the sum is the whole frame.
    const double frame = lastLogic + stopwatch.LapMilliseconds();
    whole[stage].push_back(frame);
    // The previous frame's logic is added because the scene was built in it: 120 ms there and 15
    // ms here make 135. The exchange empties the name, so a load is counted once.
    if (!loadedScene.empty()) load.Offer(std::exchange(loadedScene, ""), before + frame);
    return true;
  });

  constexpr size_t kEnoughFrames = 20;
  Worst heaviestLogic, heaviestFrame;
  for (const auto& [name, frames] : whole) {
    // In a stage of a handful of frames the 95th percentile is the slowest frame itself, so such
    // stages are left out.
    if (frames.size() < kEnoughFrames) continue;
    // Logic and whole frame are judged apart, so the two rows may name different stages.
    heaviestLogic.Offer(name, Percentile(logic[name], 95));
    heaviestFrame.Offer(name, Percentile(frames, 95));
    std::fprintf(stderr, "%-28s logic %.3f ms, frame %.1f ms\n", name.c_str(), Percentile(logic[name], 95),
                 Percentile(frames, 95));
  }
  Row(Format("slowest scene load, to its first picture ({0})", load.name), load.value, "ms", "300 ms");
  Row(Format("logic in the heaviest stage, 95th percentile ({0})", heaviestLogic.name), heaviestLogic.value, "ms",
      "0.5 ms");
  Row(Format("whole frame in the heaviest stage, 95th percentile ({0})", heaviestFrame.name), heaviestFrame.value, "ms",
      "8 ms");
  Row("peak memory over the campaign", Mebibytes("VmHWM"), "MiB", "200 MiB");
}

void MeasureDriver(const sheet::Replay& replay) {
  Stopwatch stopwatch;
  double played = 0;
  // Nothing is drawn in this run, but the records are still turned into JSON, which counts as part
  // of the driver's work.
  replay.Run([](const TraceRecord& record) { record.Json(); },
             [&](const std::string&) { return (played = Time::RealNow()) > 0; });
  // Game seconds become milliseconds before the division: 60 s played in 500 ms gives 120.
  Row("the driver's speed", played * 1000 / stopwatch.LapMilliseconds(), "times real time", "100");
}

// The memory in use on coming back to the lobby, averaged over each round of ten chapters.
void MeasureGrowth(const sheet::Replay& replay) {
  constexpr int kDrawEvery = 120;
  constexpr int kRound = 10;
  std::vector<double> returns;
  const auto listen = [&](const TraceRecord& record) {
    // Sampled at the moment the record arrives, so every value belongs to the same point of a
    // chapter.
    if (record.kind == "analytics" && record["name"].ends_with("_clear")) returns.push_back(Mebibytes("VmRSS"));
  };
  replay.Run(listen, [&](const std::string&) {
    // Drawing one frame in 120 keeps the renderer's memory in the picture while the run stays
    // short.
    if (Time::Frame() % kDrawEvery == 0) Service<Display>().Draw();
    return true;
  });
  // An unfinished round at the end is dropped: 25 returns give rounds 1 and 2.
  for (int first = 0; first + kRound <= std::ssize(returns); first += kRound) {
    const double sum = std::accumulate(returns.begin() + first, returns.begin() + first + kRound, 0.0);
    Row(Format("memory at a chapter's end in round {0}", first / kRound + 1), sum / kRound, "MiB", "no growth");
  }
}

// The driver starts as the game does, and has a PNG to write besides.
void MeasureStart(const fs::path& build) {
  std::vector<double> starts;
  while (starts.size() < 9) {
    Stopwatch stopwatch;
    // The path after the script reaches the shell as $0, and in quotes it may hold spaces. The
    // picture goes to /dev/null, so its encoding is timed but no file is left.
    bake::Run({"sh", "-c", R"(printf 'wait 1\nshot /dev/null\n' | "$0")", build / "wardling-drive"});
    starts.push_back(stopwatch.LapMilliseconds());
  }
  // With nine starts the index is 4, the middle one, so a slow first start does not decide the
  // figure.
  Row("from launch to the first picture", Percentile(starts, 50), "ms", "400 ms");
}

}  // namespace

int main(int argc, char** argv) try {
  // Has to be set before the first window opens, as SDL picks its video driver then.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // The first parent is the folder of the program and the second is the build folder:
  // build/bin/tool leads to build.
  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  if (argc > 1 && std::string(argv[1]) == "--growth") {
    MeasureGrowth(sheet::Replay(build / "plays/long-campaign.play"));
    Row("peak memory", Mebibytes("VmHWM"), "MiB", "200 MiB");
    return 0;
  }
  // Any other first argument is taken as the path of a recording, and just its frames are
  // measured.
  if (argc > 1) {
    MeasureFrames(sheet::Replay(argv[1]));
    return 0;
  }
  const sheet::Replay campaign(build / "plays/campaign.play");
  MeasureStart(build);
  MeasureFrames(campaign);
  MeasureDriver(campaign);
  // Comes last because peak memory counts for the whole process: run earlier, the long campaign
  // could raise the peak that MeasureFrames reports.
  MeasureGrowth(sheet::Replay(build / "plays/long-campaign.play"));
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
