// wardling-sheet: turns a recording into a picture of a grid of moments, for a person to look at.
#include <cmath>
#include <cstdio>

#include "platform/core/time.h"
#include "tools/sheet/replay.h"
#include "tools/sheet/sheet.h"

namespace {

using namespace platform;
using sheet::Span;

constexpr const char* kUsage = R"(usage: wardling-sheet RECORDING.play OUT.png [options]
  --grid CxR        columns and rows (3x3); 1x1 is a single picture at full size
  --stage N         only the Nth stage or scene, from 0
  --each-stage      a sheet for each: OUT-0.png, OUT-1.png, ...
  --from S, --to S  only these seconds of the recording
  --at S            one moment at full size
)";

// `from` and `to` are in frames, already converted from the seconds on the command line.
struct Request {
  std::string recording, output;
  int columns = 3, rows = 3;
  std::optional<size_t> stage;
  bool eachStage = false;
  std::optional<long> from, to;
};

float Number(const std::string& text) {
  const auto number = ParseFloat(text);
  // An option without a value arrives here as empty text and ends in the usage message like any
  // other bad number.
  if (!number || *number < 0) throw app::UsageError(kUsage);
  return *number;
}

Request Parse(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2 || !arguments[1].ends_with(".png")) throw app::UsageError(kUsage);
  Request request{arguments[0], arguments[1]};
  for (size_t i = 2; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--each-stage") {
      request.eachStage = true;
      continue;
    }
    const std::string value = ++i < arguments.size() ? arguments[i] : "";
    // Runs only for the options that take seconds, so a value such as "4x2" is never read as a
    // time. At 60 frames a second, 1.5 becomes frame 90.
    const auto frame = [&] { return std::lround(Number(value) * Time::kFrameRate); };
    if (option == "--grid") {
      // "4x2" gives 4 columns and 2 rows. A lone "4" is both the front and the back of the split,
      // so it gives 4 by 4. Zero is raised to 1.
      request.columns = std::max(1, static_cast<int>(Number(Split(value, 'x').front())));
      request.rows = std::max(1, static_cast<int>(Number(Split(value, 'x').back())));
    } else if (option == "--stage") {
      request.stage = static_cast<size_t>(Number(value));
    } else if (option == "--from") {
      request.from = frame();
    } else if (option == "--to") {
      request.to = frame();
    } else if (option == "--at") {
      // First and last frame are the same, so the single cell falls exactly on that moment.
      request.from = request.to = frame();
      request.columns = request.rows = 1;
    } else {
      throw app::UsageError(kUsage);
    }
  }
  return request;
}

// --each-stage wins over --stage, --from and --to. Otherwise one span comes back: the chosen stage
// or the whole recording, with either end replaced where a time was given. The stages must not be
// empty, which FindStages ensures.
std::vector<Span> ChooseSpans(const Request& request, const std::vector<Span>& stages) {
  if (request.eachStage) return stages;
  if (request.stage && *request.stage >= stages.size()) throw app::UsageError("the recording has no such stage\n");
  const Span span = request.stage ? stages[*request.stage] : Span{"", 1, stages.back().last};
  return {{span.name, request.from.value_or(span.first), request.to.value_or(span.last)}};
}

}  // namespace

// Plays the recording twice: once to learn where the stages lie, and once to visit the moments
// computed from them.
int main(int argc, char** argv) try {
  const Request request = Parse({argv + 1, argv + argc});
  const sheet::Replay replay(request.recording);
  const std::vector<Span> spans = ChooseSpans(request, replay.FindStages());

  const int cells = request.columns * request.rows;
  std::vector<long> moments;
  for (const Span& span : spans) {
    // Takes the middle of each of the equal parts of the span, not its edges. Frames 100 to 190 in
    // 3 cells give 115, 145 and 175.
    for (int cell = 0; cell < cells; ++cell)
      moments.push_back(span.first + (span.last - span.first) * (2 * cell + 1) / (2L * cells));
  }

  sheet::Sheet picture(request.columns, request.rows);
  size_t taken = 0;
  // Moments arrive in the order of the list, a sheet's worth for one span after another, so
  // counting them is enough to tell when a sheet is full.
  replay.Visit(moments, [&](const sheet::Moment& moment) {
    picture.Add(moment);
    if (++taken % cells != 0) return;
    // With 9 cells, the 18th moment completes sheet 1, which belongs to the second span.
    const size_t index = taken / cells - 1;
    const std::string stem = request.output.substr(0, request.output.rfind('.'));
    const std::string file = request.eachStage ? Format("{0}-{1}.png", stem, index) : request.output;
    picture.SaveAndClear(file);
    std::printf("%s %s\n", file.c_str(), spans[index].name.c_str());
  });
  // Visit returns quietly when the recording runs out, so the count is what shows it. Sheets
  // completed before that are already saved.
  if (taken < moments.size()) throw std::runtime_error("the recording ends before that moment");
} catch (const app::UsageError& error) {
  std::fputs(error.what(), stderr);
  return app::kUsageStatus;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
