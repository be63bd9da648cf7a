// wardling-moments: when, stage by stage, each thing first takes a press and each sound is asked for, in a recording.
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "module/sound/sound_manager.h"
#include "platform/core/time.h"
#include "tools/drive/driver.h"
#include "tools/sheet/replay.h"

namespace {

using namespace platform;
using Tarvo::Module::Sound::ESoundType;
using Tarvo::Module::Sound::SoundManager;

constexpr const char* kUsage = R"(usage: wardling-moments RECORDING.play [--size WxH]
Plays the recording again and prints a block of tab-separated rows for each scene and stage:
  stage  NAME  START          START: seconds from the recording's start ("scene" for a scene)
  touch  PATH  AT             the first moment after the stage's start at which a press on it is taken
  line   KEY   AT  LENGTH     a spoken line (a row of type Narration) is asked for
  sound  KEY   AT  LENGTH     any other sound is asked for
AT and LENGTH in seconds, AT from the stage's start; a block's rows in the order of their moments. At the end:
  total  SECONDS              the length of the recording
  clear  SECONDS  FRAME       the chapter's clear event, if it came
  --size WxH   plays it in a window of that size (the presses stay where they were recorded)
)";

// The frame counts from the recording's start; Print turns it into a time within the block.
struct Row {
  long frame = 0;
  std::string kind, name;
  std::optional<float> length;  // of a sound
};

// `touched` holds the paths that already have a touch row here. A new block starts with an empty
// set, so something that takes presses in two stages is listed in both.
struct Block {
  std::string kind, name;
  long frame = 0;
  std::vector<Row> rows;
  std::set<std::string, std::less<>> touched;
};

struct Measure {
  std::vector<Block> blocks;
  std::optional<long> clear;
  long frames = 0;
};

std::string Seconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

// Casting before the division keeps the fraction: at 60 frames a second, frame 90 prints as 1.50.
std::string Seconds(long frames) { return Seconds(static_cast<float>(frames) / Time::kFrameRate); }

bool IsSpoken(const std::string& key) {
  const auto* row = SoundManager::Instance().GetSoundSourceByKey(key);
  // A key without a sound row counts as not spoken.
  return row && row->type == ESoundType::Narration;
}

// "contents_3_clear" passes, and so does "contents_clear", where both tests share the one
// underscore.
bool IsClear(const std::string& event) { return event.starts_with("contents_") && event.ends_with("_clear"); }

// Gathers from two callbacks during one replay. The listener opens a block at each scene or stage
// and files sounds under the latest one, while the other callback looks for newly touchable
// objects after each frame.
Measure Take(const sheet::Replay& replay) {
  Measure measure;
  const auto listen = [&](const TraceRecord& record) {
    if (record.kind == "scene" || record.kind == "stage") {
      measure.blocks.push_back({record.kind, record["name"], record.frame});
    } else if (record.kind == "sound" && !measure.blocks.empty()) {
      const std::string key = record["key"];
      const char* kind = IsSpoken(key) ? "line" : "sound";
      // A length that can't be parsed leaves the field empty, and Print then omits the column.
      measure.blocks.back().rows.push_back({record.frame, kind, key, ParseFloat(record["length"])});
    }
    // Stands apart from the chain above because it needs no block. Only the first clear event
    // counts.
    if (record.kind == "analytics" && !measure.clear && IsClear(record["name"])) measure.clear = record.frame;
  };
  // A whole tree a frame costs little beside the frame itself.
  replay.Run(listen, [&](const std::string&) {
    // Overwritten after every frame, so it ends up as the length of the recording.
    measure.frames = Time::Frame();
    if (measure.blocks.empty()) return true;
    Block& block = measure.blocks.back();
    for (const ObjectReport& thing : drive::Driver::Tree()) {
      // The touch box is tested before the path is inserted. The other way round, an object seen
      // before it takes presses would be marked as done and never get its row.
      if (!thing.touch || !block.touched.insert(thing.path).second) continue;
      block.rows.push_back({measure.frames, "touch", thing.path});
    }
    return true;
  });
  return measure;
}

void Print(const Measure& measure) {
  for (const Block& block : measure.blocks) {
    std::printf("%s\t%s\t%s\n", block.kind.c_str(), block.name.c_str(), Seconds(block.frame).c_str());
    for (const Row& row : block.rows) {
      // The tab belongs to the optional text, so a row without a length has no empty column at its
      // end.
      const std::string length = row.length ? '\t' + Seconds(*row.length) : "";
      // Relative to the block: a row at frame 150 in a block begun at 120 is 30 frames in, or 0.50
      // at 60 frames a second.
      std::printf("%s\t%s\t%s%s\n", row.kind.c_str(), row.name.c_str(), Seconds(row.frame - block.frame).c_str(),
                  length.c_str());
    }
  }
  std::printf("total\t%s\n", Seconds(measure.frames).c_str());
  // Both figures count from the recording's start, not from a block's.
  if (measure.clear) std::printf("clear\t%s\t%ld\n", Seconds(*measure.clear).c_str(), *measure.clear);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool sized = arguments.size() == 3 && arguments[1] == "--size";
  // Accepts the recording alone, or the recording followed by --size and its value; the size is
  // not allowed in front.
  if (arguments.size() != 1 && !sized) throw app::UsageError(kUsage);
  // Everything after the file name goes to the replay, which adds it to the arguments stored in
  // the recording.
  Print(Take(sheet::Replay(arguments[0], {arguments.begin() + 1, arguments.end()})));
} catch (const app::UsageError& error) {
  const std::string text = error.what();
  // The usage text ends in a newline but other messages may not. The temporary string lives until
  // fputs returns.
  std::fputs(text.ends_with('\n') ? text.c_str() : (text + '\n').c_str(), stderr);
  return app::kUsageStatus;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
