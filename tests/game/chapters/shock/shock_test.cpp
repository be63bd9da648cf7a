#include <algorithm>
#include <map>

#include "module/sound/sound.h"
#include "platform/core/time.h"
#include "tests/game/chapters/chapter_rules_test.h"

namespace tests {
namespace {

class ShockTest : public ChapterRulesTest {
 protected:
  ShockTest() : ChapterRulesTest("shock", "elon") {}

  float Y(const char* what) { return See(what).position.y; }
  const TraceRecord* FirstSound(std::string_view key) const {
    const auto found =
        std::ranges::find_if(records, [&](const TraceRecord& r) { return r.kind == "sound" && r["key"] == key; });
    return found == records.end() ? nullptr : &*found;
  }
};

// The counter pumps after each tap, and the child takes no tap until it has.
TEST_F(ShockTest, TapsOnTheChestCountOnlyOnceTheCounterHasPumped) {
  PlayUntilTouchable("Char/elon");
  const auto chest = See("Char/elon").touch.value().Center();
  for (int tap = 0; tap < 3; ++tap) {
    driver->Down(chest);
    driver->Up();
  }
  child->Wait(0.4f);
  EXPECT_EQ(TimesHeard("shock_2_ruwa_cpr"), 1);
  EXPECT_EQ(TimesHeard("shock_2_heal"), 1);
  EXPECT_FALSE(child->CanTouch("Char/elon"));
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Char/elon"); }, 2));
}

// The zipper opens as far as the slider is pulled, and nothing happens until it is nearly all the way down.
TEST_F(ShockTest, TheSliderStaysWhereItIsLetGoUntilTheZipperIsOpen) {
  PlayUntilTouchable("Slider");
  const float top = Y("Slider");
  ASSERT_TRUE(child->Grab("Slider"));
  child->MoveTo(Place(Vec2{0, top - 1.5f}));
  child->MoveTo(Place(Vec2{0, top - 0.8f}));
  child->Release();
  const float letGo = Y("Slider");
  child->Wait(1);
  EXPECT_LT(letGo, top - 0.3f);
  EXPECT_FLOAT_EQ(Y("Slider"), letGo);
  EXPECT_FALSE(child->Heard("narr_safe_101"));

  ASSERT_TRUE(child->Grab("Slider"));
  child->MoveTo(Place(Vec2{0, -2.8f}));
  child->Wait(0.5f);
  EXPECT_TRUE(child->Heard("narr_safe_101"));
  EXPECT_NEAR(Y("Slider"), -2.20167f, 0.01f);
  EXPECT_FALSE(child->CanTouch("Slider"));
}

// While the machine checks the heart nobody talks over its line, and Ruwa asks for the shock only after it.
TEST_F(ShockTest, TheDefibrillatorChecksUntilItsLineHasEnded) {
  PlayUntilHeard("narr_safe_103");
  const TraceRecord* line = FirstSound("narr_safe_102");
  const TraceRecord* ask = FirstSound("narr_safe_103");
  ASSERT_TRUE(line && ask) << "the shock is asked for before the checking line";
  const float secondsBetween = static_cast<float>(ask->frame - line->frame) / Time::kFrameRate;
  EXPECT_GE(secondsBetween, std::stof((*line)["length"]));
}

// A quick child never makes a line start over the one before it, nor the next stage's first line over a stage's last.
TEST_F(ShockTest, EachLineIsHeardWholeBeforeTheNext) {
  PlayToLobby(chapter);
  ExpectHeardWholeFirst({
      {"narr_safe_98", "narr_safe_99"},
      {"shock_5_ruwa_spread", "narr_safe_102"},
      {"narr_safe_105", "shock_7_ruwa_joy"},
      {"shock_8_glove_in", "shock_8_ruwa_curious"},
      {"shock_9_ruwa_praise", "shock_10_elon_thanks"},
      {"narr_safe_27", "shock_11_elon_joy_01"},
  });
}

// The gloves come by the flicker of the lights, Ruwa's cheer and the popup alone, however quickly the switches are
// turned and whatever is still being said about them.
TEST_F(ShockTest, TheGlovesComeAsSoonAsTheLightsAreOut) {
  PlayUntilTouchable("Switch/0");
  while (child->Tap("Switch/*")) {
  }
  ASSERT_TRUE(Tarvo::Module::Sound::IsPlaying("narr_safe_105"))
      << "the switches are turned before their line has ended";
  const long lastSwitch = Time::Frame();
  PlayUntilTouchable("Right/Ring");
  // Flicker 1.05 s, the cheer 0.5 + 2 + 0.3 s, then the popup, the drop and the bounce of the gloves.
  constexpr float kByTheStory = 5.6f;
  EXPECT_LE(static_cast<float>(Time::Frame() - lastSwitch) / Time::kFrameRate, kByTheStory);
}

// A cuff follows the finger down like a ratchet: never up, and only below the lowest point reached.
TEST_F(ShockTest, AGloveIsPulledOnlyDownwards) {
  PlayUntilTouchable("Right/Ring");
  const float start = Y("Right/Ring");
  const float x = See("Right/Ring").position.x;
  ASSERT_TRUE(child->Grab("Right/Ring"));
  child->MoveTo(Place(Vec2{x, start + 1}));
  EXPECT_FLOAT_EQ(Y("Right/Ring"), start);
  child->MoveTo(Place(Vec2{x, start - 0.5f}));
  const float lowest = Y("Right/Ring");
  EXPECT_LT(lowest, start - 0.2f);
  child->MoveTo(Place(Vec2{x, start}));
  child->MoveTo(Place(Vec2{x, start - 0.3f}));
  EXPECT_FLOAT_EQ(Y("Right/Ring"), lowest);
  child->MoveTo(Place(Vec2{x, start - 0.7f}));
  EXPECT_NEAR(Y("Right/Ring"), lowest - 0.2f, 0.02f);
  child->Release();
  child->Wait(0.5f);
  EXPECT_NEAR(Y("Right/Ring"), lowest - 0.2f, 0.02f);
  EXPECT_TRUE(child->CanTouch("Right/Ring"));
}

// Two children at most are out at a time, and none is sent in again while still out.
TEST_F(ShockTest, TheSocketGameSendsOnlyFreeChildren) {
  PlayToStage(chapter, "Shock_Stage_4");
  constexpr float kOffTheLanes = -4.95f;
  std::map<std::string, float> laneOf;  // x of those who are out
  size_t mostOut = 0;
  bool teleported = false;
  child->afterEachFrame = [&] {
    std::map<std::string, float> out;
    for (const ObjectReport& character : child->All("Charters/*")) {
      if (character.position.y <= kOffTheLanes) continue;
      const auto before = laneOf.find(character.path);
      if (before != laneOf.end() && std::abs(before->second - character.position.x) > 0.01f) teleported = true;
      out[character.path] = character.position.x;
    }
    if (child->Heard("ready_go_out") && !child->Heard("gauge_out")) mostOut = std::max(mostOut, out.size());
    laneOf = std::move(out);
  };
  PlayToLobby(chapter);
  EXPECT_LE(mostOut, 2u);
  EXPECT_FALSE(teleported);
}

}  // namespace
}  // namespace tests
