/*
 * Plays a recorded list of driver commands in a new game and calls back as it advances. Run does
 * the playing; FindStages and Visit each give it a trace listener and a callback that share local
 * state. Every call starts again from the first command, and a callback that returns false ends
 * the replay early.
 */
#include "tools/sheet/replay.h"

#include "app/components.h"
#include "platform/core/time.h"
#include "tools/bake/files.h"
#include "tools/drive/driver.h"

namespace sheet {

using namespace platform;

Replay::Replay(const std::string& file, const std::vector<std::string>& options)
    : _commands(Split(bake::ReadFile(file), '\n')) {
  constexpr std::string_view kMark = "# args: ";
  std::vector<std::string> arguments;
  // The mark starts with '#', so the driver later treats this line as blank and it can stay among
  // the commands.
  if (_commands[0].starts_with(kMark)) arguments = Split(_commands[0].substr(kMark.size()), ' ');
  if (arguments.empty() && options.empty()) return;
  arguments.insert(arguments.end(), options.begin(), options.end());
  _launch = app::ParseCommandLine(arguments, true).value_or(_launch);
}

void Replay::Run(Trace::Listener listener, const std::function<bool(const std::string&)>& afterFrame) const {
  drive::Driver driver(_launch.options, app::AllComponentTypes(), std::move(listener));
  driver.Open(_launch);
  for (const std::string& command : _commands) {
    // "wait 30" is played as thirty single waits, so the callback sees each frame. Other commands
    // run once, and so does a wait with an unreadable count, which the driver then refuses.
    const auto frames = command.starts_with("wait ") ? ParseInt(Split(command, ' ')[1]) : std::nullopt;
    for (int frame = 0; frame < frames.value_or(1); ++frame) {
      driver.Run(frames ? "wait 1" : command);
      if (!afterFrame(command)) return;
    }
  }
}

std::vector<Span> Replay::FindStages() const {
  constexpr long kTooShort = Time::kFrameRate / 2;
  std::vector<Span> spans;
  const auto listen = [&](const TraceRecord& record) {
    if (record.kind == "scene" || record.kind == "stage") spans.push_back({record["name"], record.frame, record.frame});
  };
  Run(listen, [&](const std::string&) {
    // Only the newest span grows; an earlier one keeps the last frame it had when its successor
    // began.
    if (!spans.empty()) spans.back().last = Time::Frame();
    return true;
  });
  // Stages under half a second are dropped, so a stage's index counts only those that remain.
  std::erase_if(spans, [](const Span& span) { return span.last - span.first < kTooShort; });
  if (spans.empty()) throw std::runtime_error("the recording is too short to show anything");
  return spans;
}

// The frames must be in rising order, because the list is walked once alongside the replay.
void Replay::Visit(const std::vector<long>& risingFrames, const std::function<void(const Moment&)>& visitor) const {
  Moment moment;
  auto next = risingFrames.begin();
  const auto listen = [&](const TraceRecord& record) {
    if (record.kind == "sound") moment.lastSound = record["key"];
  };
  Run(listen, [&](const std::string& command) {
    const std::vector<std::string> words = Split(command, ' ');
    if (words[0] == "up") moment.finger.reset();
    if (words[0] == "down" || words[0] == "move") {
      moment.finger = Vec2{ParseFloat(words.at(1)).value_or(0), ParseFloat(words.at(2)).value_or(0)};
    }
    moment.frame = Time::Frame();
    // A command can advance several frames, so a moment may be passed over: if "back" goes from
    // frame 100 to 102, a moment at 101 is visited at 102. Equal moments are each visited.
    for (; next != risingFrames.end() && *next <= moment.frame; ++next) visitor(moment);
    // Stops the replay after the last moment, so the rest of the recording isn't played.
    return next != risingFrames.end();
  });
}

}  // namespace sheet
