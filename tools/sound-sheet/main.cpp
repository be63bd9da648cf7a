// wardling-sound-sheet: keeps a sound table in step with an online spreadsheet. See docs/sound.md.
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/launch.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/device/settings.h"
#include "platform/engine/engine.h"
#include "platform/scene/component_types.h"
#include "tools/sound-sheet/google_sheet_manager.h"
#include "tools/sound-sheet/table_file.h"

namespace {

using namespace platform;
using Tarvo::Module::Sound::GoogleSheetManager;

void PrintLog(const TraceRecord& record) {
  // Levels other than "info" go to stderr, which leaves stdout to the ordinary output. Records of
  // other kinds are dropped.
  if (record.kind == "log") std::fprintf(record["level"] == "info" ? stdout : stderr, "%s\n", record["text"].c_str());
}

void Configure(GoogleSheetManager& manager) {
  const Json& settings = Settings::Get("soundSheet");
  manager.GOOGLE_SCRIPT_APP_URL = settings["script"].AsString();
  manager.GOOGLE_SHEET_URL = settings["sheet"].AsString();
  manager.sheetName = settings["name"].AsString();
  manager.category1 = settings["category1"].AsString();
  manager.category2 = settings["category2"].AsString();
  // The manager's own value is the fallback, so without this setting the 60 seconds stay.
  manager.timeout = settings["timeout"].AsFloat(manager.timeout);
  // Only the script's address is required here; main() prints the message and returns 1.
  if (manager.GOOGLE_SCRIPT_APP_URL.empty()) throw std::runtime_error("the settings name no soundSheet script");
}

// Turns a command that answers by callback into a plain call, by stepping the engine until the
// answer is there.
bool Exchange(Engine& engine, GoogleSheetManager& manager, void (GoogleSheetManager::*command)(Callback<bool>)) {
  constexpr float kFrame = 1.f / Time::kFrameRate;
  // Settings are read here and not in Run(), so find-clips works without any.
  Configure(manager);
  // Empty means no answer yet, which a plain bool could not tell from a failure. The callback
  // writes to this local, so the function must not return before it has run.
  std::optional<bool> result;
  (manager.*command)(manager.Then([&](bool succeeded) { result = succeeded; }));
  // The loop has no limit of its own: it relies on CSend() calling its handler after failures too,
  // and on the request's timeout.
  while (!result) {
    std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
    engine.Step(kFrame);
  }
  return *result;
}

// False when a row has none.
bool ListClips(GoogleSheetManager& manager) {
  manager.FindAudioFile();
  bool allFound = true;
  for (const auto& source : manager.data.soundSourceList) {
    std::string names;
    // Each name brings its leading space, giving "key: a b"; " no clip" has one for the same
    // reason.
    for (const AudioClip& clip : source.clips) names += " " + clip.Name();
    Log::Info("{0}:{1}", source.key, source.HasClip() ? names : " no clip");
    // There is no early exit, so one run lists every row that lacks a clip.
    allFound = allFound && source.HasClip();
  }
  return allFound;
}

bool Run(std::string_view command, const char* tablePath, const char* settingsPath) {
  // The table is read first, so an unreadable one ends the run before an engine is made.
  const sound_sheet::TableFile file(tablePath);
  const ComponentTypes types;
  Engine engine({.settingsFile = settingsPath}, types);
  Trace::SetListener(PrintLog);
  GoogleSheetManager& manager = *Object::Create("GoogleSheetManager")->Add<GoogleSheetManager>();
  manager.data = file.Table();

  if (command == "find-clips") return ListClips(manager);
  if (command == "upload") return Exchange(engine, manager, &GoogleSheetManager::Upload);
  // A failed download returns before Write(), and the file stays as it was.
  if (!Exchange(engine, manager, &GoogleSheetManager::Download)) return false;
  file.Write(manager.data);
  return true;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::string_view command = argc > 1 ? argv[1] : "";
  // The valid counts are 3, for a command and a table, and 5, with --settings and its file; a lone
  // --settings makes 4 and is refused.
  const bool hasSettings = argc == 5 && argv[3] == std::string_view("--settings");
  if ((command != "download" && command != "upload" && command != "find-clips") || (argc != 3 && !hasSettings)) {
    std::fputs("usage: wardling-sound-sheet download|upload|find-clips TABLE [--settings FILE]\n", stderr);
    return app::kUsageStatus;
  }
  // The status is also 1 when find-clips meets a row without a clip.
  return Run(command, argv[2], hasSettings ? argv[4] : "") ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
