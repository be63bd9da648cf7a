#include <string>
#include <vector>

#include "game/common/line_queue.h"
#include "tests/game/common/stage_test.h"

namespace tests {
namespace {

using Game::Wardling::Scripts::Common::LineQueue;

class Lines : public StageTest {
 protected:
  std::vector<TraceRecord> Heard() const {
    std::vector<TraceRecord> heard;
    for (const TraceRecord& record : records) {
      if (record.kind == "sound") heard.push_back(record);
    }
    return heard;
  }
};

// A follow-up comes straight after its line, before what was asked for meanwhile; what waits for quiet comes last; a
// cry that may be left out is, while anyone speaks.
TEST_F(Lines, AreHeardWholeOneAfterAnotherInTheOrderAsked) {
  LineQueue lines(owner);
  lines.Say("narr_safe_20", owner.Then([&] { lines.Say("narr_safe_86"); }));
  lines.Say("narr_safe_23");
  lines.WhenQuiet(Count());
  lines.SayIfQuiet("narr_safe_24");
  Seconds(30);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(lines.IsQuiet());

  const std::vector<TraceRecord> heard = Heard();
  std::vector<std::string> keys;
  for (const TraceRecord& line : heard) keys.push_back(line["key"]);
  EXPECT_EQ(keys, (std::vector<std::string>{"narr_safe_20", "narr_safe_86", "narr_safe_23"}));
  for (size_t i = 1; i < heard.size(); ++i) {
    const float ended = heard[i - 1].frame + std::stof(heard[i - 1]["length"]) * Time::kFrameRate;
    EXPECT_GE(heard[i].frame + 1, ended) << keys[i];
  }

  lines.SayIfQuiet("narr_safe_24");
  EXPECT_EQ(Heard().back()["key"], "narr_safe_24");
}

}  // namespace
}  // namespace tests
