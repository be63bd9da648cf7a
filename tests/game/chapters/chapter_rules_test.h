// The base of a chapter's own tests: the real game, started in the chapter's scene with one child.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/time.h"
#include "tests/play/players/play_test_base.h"

namespace tests {

class ChapterRulesTest : public PlayTest {
 protected:
  ChapterRulesTest(std::string_view folder, std::string childName)
      : chapter(ChapterIn(folder)), _childName(std::move(childName)) {}
  void SetUp() override { Begin(chapter, _childName); }

  void PlayUntilTouchable(std::string_view what) {
    PlayUntil(chapter, [&] { return child->CanTouch(what); });
  }
  void PlayUntilHeard(std::string_view soundKey) {
    PlayUntil(chapter, [&] { return child->Heard(soundKey); });
  }

  // Plays the chapter to the lobby and lists each line that began before the line before it had ended;
  // `linesHeard` counts the lines looked at.
  std::vector<std::string> LinesOverEachOther() {
    PlayToLobby(chapter);
    linesHeard = LinesHeard();
    return VoicesOverEachOther();
  }

  // The sounds heard twice in one frame so far: one moment sounded twice.
  std::vector<std::string> SoundsTwiceInAFrame() const {
    std::vector<std::string> twice;
    for (size_t i = 1; i < records.size(); ++i) {
      const TraceRecord& sound = records[i];
      if (sound.kind != "sound") continue;
      const auto same = [&](const TraceRecord& other) {
        return other.kind == "sound" && other.frame == sound.frame && other["key"] == sound["key"];
      };
      if (std::any_of(records.begin(), records.begin() + static_cast<long>(i), same)) {
        twice.push_back(Format("{0}, frame {1}", sound["key"], sound.frame));
      }
    }
    return twice;
  }

  // Of each pair, the first was heard whole by the time the second began.
  void ExpectHeardWholeFirst(std::initializer_list<std::pair<std::string_view, std::string_view>> inOrder) const {
    for (const auto& [earlier, later] : inOrder) {
      const auto line = FirstHeard(earlier);
      const auto next = FirstHeard(later);
      ASSERT_TRUE(line != records.end() && next != records.end()) << earlier << ", " << later;
      ExpectHeardWholeBefore(*line, *next);
    }
  }

  // Whichever of the two began first was heard whole by the time the other began.
  void ExpectHeardWholeApart(std::string_view one, std::string_view other) const {
    auto line = FirstHeard(one);
    auto next = FirstHeard(other);
    ASSERT_TRUE(line != records.end() && next != records.end()) << one << ", " << other;
    if (next->frame < line->frame) std::swap(line, next);
    ExpectHeardWholeBefore(*line, *next);
  }

  const Chapter& chapter;
  int linesHeard = 0;

 private:
  std::vector<TraceRecord>::const_iterator FirstHeard(std::string_view key) const {
    return std::ranges::find_if(records, [&](const TraceRecord& r) { return r.kind == "sound" && r["key"] == key; });
  }
  void ExpectHeardWholeBefore(const TraceRecord& line, const TraceRecord& next) const {
    const float secondsBetween = static_cast<float>(next.frame - line.frame) / Time::kFrameRate;
    EXPECT_GE(secondsBetween, std::stof(line["length"])) << next["key"] << " is said over " << line["key"];
  }

  std::string _childName;
};

}  // namespace tests
