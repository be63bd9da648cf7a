// The chapter's rules that a play-through does not show.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "game/common/game_data.h"
#include "module/resolution/resolution_manager.h"
#include "module/sound/sound.h"
#include "module/sound/sound_source_data.h"
#include "platform/render/camera.h"
#include "tests/game/chapters/chapter_rules_test.h"

namespace tests {
namespace {

class SeaTest : public ChapterRulesTest {
 protected:
  SeaTest() : ChapterRulesTest("sea", "tom") {}
};

// Nothing is caught: every sixth to rise is a boss, and each boss that is left alone stings Mabu once.
TEST_F(SeaTest, EverySixthJellyfishIsABossThatStingsMabuOnceUnlessCaught) {
  PlayUntilHeard("gauge_in");
  child->Wait(20);
  const long risen = TimesHeard("drowning_2_jellyfish_up");
  const long stings = TimesHeard("drowning_2_jellyfish_attack");
  ASSERT_GE(risen, 24);
  EXPECT_EQ(TimesHeard("drowning_2_jellyfish_boss"), risen / 6);
  EXPECT_GE(stings, risen / 6 - 1);
  EXPECT_EQ(TimesHeard("drowning_2_mabu_shock"), stings);
  EXPECT_EQ(TimesHeard("drowning_2_net_catch"), 1);  // the one to learn on
}

// The one to learn on caught at once, the banner and the twenty come without waiting for Mabu's words to end.
TEST_F(SeaTest, AfterTheJellyfishToLearnOnTheBannerComesWhileMabuStillSpeaks) {
  PlayUntilTouchable("Mabu/UserInput");
  ASSERT_TRUE(child->DragOnto("Mabu/UserInput", {"Tutorial_Fish", {0, 0.6f}}));
  ASSERT_TRUE(child->WaitUntil([&] { return child->Sees("ReadyGo/Back"); }, 3));
  EXPECT_TRUE(Tarvo::Module::Sound::IsPlaying("narr_safe_42"));
}

TEST_F(SeaTest, TheNetCountsTwentyCatchesWithAVoiceAtEveryFifth) {
  PlayToStage(chapter, "Sea_Stage_2");
  EXPECT_EQ(TimesHeard("drowning_2_net_catch"), 21);  // with the one to learn on
  EXPECT_EQ(TimesHeard("drowning_2_mabu_catch"), 4);
}

// Help is called for line by line: Mabu's question, then the call for an ambulance while Ruwa telephones, then
// Mabu's next words; each begins when the one before has ended, before any crab can be tapped. Ruwa flies off when her
// call is made, without waiting for the words about it to end.
TEST_F(SeaTest, HelpIsCalledForOneLineAfterAnotherBeforeTheCrabsCome) {
  PlayUntilTouchable("Crab/Crab_*");
  struct Heard {
    long frame = -1;
    long end = -1;
  };
  std::map<std::string, Heard> lines;
  long called = -1;  // when Ruwa first takes up the telephone
  for (const TraceRecord& record : records) {
    if (record.kind == "sound") {
      lines.try_emplace(record["key"], record.frame, record.frame + std::lround(std::stof(record["length"]) * 60));
    } else if (record.kind == "animation" && record["path"].ends_with("Ruwa") && record["name"] == "02_sea/call") {
      if (called < 0) called = record.frame;
    }
  }
  const Heard question = lines["narr_safe_43"], call = lines["narr_fire_32"], next = lines["narr_safe_44"];
  ASSERT_GE(question.frame, 0);
  EXPECT_GE(call.frame, question.end);
  EXPECT_EQ(called, call.frame);                            // Ruwa telephones as it is said,
  EXPECT_LT(lines["drowning_2_ruwa_out"].frame, call.end);  // and is off before it has been
  EXPECT_GE(next.frame, call.end);
}

// Every line of the chapter is heard whole: none begins before the one before it has ended.
TEST_F(SeaTest, NoLineBeginsBeforeTheLineBeforeItHasEnded) {
  EXPECT_THAT(LinesOverEachOther(), testing::IsEmpty());
  EXPECT_GT(linesHeard, 30);
}

// What the child is asked to touch can be touched while the line that asks is still said: the words that come of the
// touch wait for that line, not the touch.
TEST_F(SeaTest, WhatALineAsksForCanBeTouchedWhileItIsSaid) {
  struct Asked {
    const char* line;
    const char* touched;
  };
  for (const Asked& asked : {Asked{"narr_safe_42", "Mabu/UserInput"}, Asked{"narr_safe_44", "Crab/Crab_*"},
                             Asked{"narr_safe_46", "Moveable/Char/tom"}, Asked{"narr_safe_48", "BubbleRoot/*"},
                             Asked{"narr_safe_49", "StickerBar/Items/*"}, Asked{"drowning_6_into_water", "BG/Fix"}}) {
    PlayUntilHeard(asked.line);
    PlayUntilTouchable(asked.touched);
    EXPECT_TRUE(Tarvo::Module::Sound::IsPlaying(asked.line)) << asked.touched << " only after " << asked.line;
  }
}

// Quick taps on all three crabs leave none to point at, and the hint stays away until the scissors come.
TEST_F(SeaTest, NoHintIsLeftOnceEveryCrabIsTapped) {
  PlayUntilTouchable("Crab/Crab_*");
  for (const char* crab : {"Crab_0", "Crab_1", "Crab_2"}) {
    ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch(crab); }));
    child->Tap(crab);
  }
  for (int look = 0; look < 12; ++look) {
    child->Wait(0.5f);
    EXPECT_FALSE(child->Sees("HandGuide/Hand"));
  }
  EXPECT_TRUE(child->Heard("drowning_2_hand_in"));
}

TEST_F(SeaTest, TheCounterReadsTenTwentyThirtyThenStartsAgainForTwoBreaths) {
  std::vector<std::string> shown;
  for (int press = 0; press < 5; ++press) {
    PlayUntilTouchable("Moveable/Char/tom");
    child->Tap("Moveable/Char/tom");
    child->Tap("Moveable/Char/tom");  // too soon: it does not count
    child->Wait(0.3f);
    shown.push_back(See("Counter/Text").text.value_or(""));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "20", "30", "1", "2"}));
  EXPECT_EQ(TimesHeard("drowning_3_heartbeat"), 3);
  EXPECT_EQ(TimesHeard("drowning_3_air_pump"), 2);
}

// One press, one sound: the blanket's press is sounded by the stage alone.
TEST_F(SeaTest, APressOnTheBlanketIsHeardOnce) {
  PlayUntilTouchable("Moveable/Blanket");
  const long before = TimesHeard("drowning_2_scissors_select");
  child->Tap("Moveable/Blanket");
  EXPECT_EQ(TimesHeard("drowning_2_scissors_select"), before + 1);
}

TEST_F(SeaTest, EachChildTakesADifferentRingFromTheBarIntoTheRace) {
  PlayToStage(chapter, "Sea_Stage_5");
  const auto& data = Game::Wardling::Scripts::Common::GameData::Instance();
  EXPECT_NE(data.selectIdx_0, data.selectIdx_1);
  for (const int tube : {data.selectIdx_0, data.selectIdx_1}) {
    EXPECT_GE(tube, 0);
    EXPECT_LE(tube, 2);
  }
}

TEST_F(SeaTest, OneTapSwimsOneUnitAndQuickTapsSwimFaster) {
  PlayToStage(chapter, "Sea_Stage_5");
  PlayUntilTouchable("BG/Fix");
  child->Wait(0.5f);
  const float start = See("Chars/tom").position.x;
  child->Tap("BG/Fix");
  child->Wait(1);
  EXPECT_NEAR(See("Chars/tom").position.x - start, 1, 0.1f);
  EXPECT_FALSE(child->Heard("drowning_6_swim_02"));

  for (int tap = 0; tap < 3; ++tap) child->Tap("BG/Fix");
  child->Wait(0.1f);
  EXPECT_TRUE(child->Heard("drowning_6_swim_02"));
}

// Turned for home at the buoy, the child has stopped: the hint waits as long as after any other stop, and the
// paddling is silent until the next tap.
TEST_F(SeaTest, AfterTheTurnAtTheBuoyTheHintWaitsAsAfterAnyStop) {
  PlayToStage(chapter, "Sea_Stage_5");
  PlayUntilTouchable("BG/Fix");
  for (int tap = 0; tap < 1000 && !child->Heard("drowning_6_tom_surprise"); ++tap) {
    child->Tap("BG/Fix");
    child->Wait(0.1f);
  }
  ASSERT_TRUE(child->WaitUntil([&] { return See("Chars/tom").scale.x > 0; }, 3));  // facing home
  for (int look = 0; look < 14; ++look) {
    EXPECT_FALSE(child->Sees("HandGuide/Hand")) << "at " << look * 0.25f << " s after the turn";
    EXPECT_EQ(See("Chars/tom").animation, "02_sea_safety/idle_02");
    child->Wait(0.25f);
  }
  EXPECT_TRUE(child->WaitUntil([&] { return child->Sees("HandGuide/Hand"); }, 1.5f));
}

// The other child may be far out when the chosen one is home: it is brought into sight, and swims home from there.
TEST_F(SeaTest, AfterAQuickWinTheOtherChildSwimsOnlyHomewards) {
  PlayToStage(chapter, "Sea_Stage_5");
  PlayUntilTouchable("BG/Fix");
  const auto isHome = [&] {
    return child->Heard("drowning_6_tom_surprise") && See("Chars/tom").animation == "02_sea_safety/walk";
  };
  for (int tap = 0; tap < 1000 && !isHome(); ++tap) {
    child->Tap("BG/Fix");
    child->Wait(0.1f);
  }
  ASSERT_TRUE(isHome());
  child->Wait(0.1f);
  float last = See("Chars/pinky").position.x;
  EXPECT_LT(last, See("Chars/tom").position.x + 10);
  for (int look = 0; look < 200 && !child->Heard("drowning_6_pinky_joy"); ++look) {
    child->Wait(0.25f);
    const float now = See("Chars/pinky").position.x;
    ASSERT_LE(now, last + 0.01f);
    last = now;
  }
  EXPECT_TRUE(child->Heard("drowning_6_pinky_joy"));
}

// The grown-up is in the water before the children go in, and farther out than both of them until they are out on the
// sand: neither swims across him, and he is never on the sand while one of them is in the water.
TEST_F(SeaTest, TheGrownUpWadesOnTheSeasSideOfTheChildrenUntilTheyAreOut) {
  const auto isInWater = [](const std::optional<std::string>& animation) {
    return animation && (*animation == "02_sea_safety/idle_02" || *animation == "02_sea_safety/wow" ||
                         animation->starts_with("02_sea_safety/swim_"));
  };
  PlayToStage(chapter, "Sea_Stage_5");
  EXPECT_EQ(See("Moveable/GrownUp").animation, "wade");
  EXPECT_FALSE(isInWater(See("Chars/tom").animation));
  PlayUntilTouchable("BG/Fix");
  for (int tap = 0; tap < 1000 && !child->Heard("drowning_6_pinky_joy"); ++tap) {
    child->Tap("BG/Fix");
    child->Wait(0.2f);
    const auto grownUp = See("Moveable/GrownUp");
    for (const char* name : {"Chars/tom", "Chars/pinky"}) {
      const auto swimmer = See(name);
      if (!isInWater(swimmer.animation)) continue;
      ASSERT_EQ(grownUp.animation, "wade") << name << " in the water at tap " << tap;
      ASSERT_GT(grownUp.position.x, swimmer.position.x + 1) << name << " at tap " << tap;
    }
  }
  EXPECT_TRUE(child->Heard("drowning_6_pinky_joy"));
}

// A child who taps slowly lets the other child lead on the way home, and the grown-up wades ahead of it: he stays whole
// in the picture all the same, and so does the chosen child.
TEST_F(SeaTest, TheGrownUpStaysWholeInThePictureWhileTheOtherChildLeads) {
  constexpr float kGrownUpHalfWidth = 1;
  constexpr float kChildHalfWidth = 0.8f;
  PlayToStage(chapter, "Sea_Stage_5");
  PlayUntilTouchable("BG/Fix");
  const float half = Tarvo::Module::Resolution::ResolutionManager::Instance().GameRealSize().x;
  bool hasOtherLed = false;
  for (int tap = 0; tap < 1000 && !child->Heard("drowning_6_pinky_joy") && !child->Heard("drowning_6_tom_joy"); ++tap) {
    child->Tap("BG/Fix");
    child->Wait(0.4f);
    const float camera = Camera::Main()->Position().x;
    const float grownUp = See("Moveable/GrownUp").position.x;
    const float chosen = See("Chars/tom").position.x;
    const float other = See("Chars/pinky").position.x;
    hasOtherLed = hasOtherLed || (child->Heard("drowning_6_tom_surprise") && other < chosen - 1);
    ASSERT_LT(std::abs(grownUp - camera), half - kGrownUpHalfWidth) << "at tap " << tap;
    ASSERT_LT(std::abs(chosen - camera), half - kChildHalfWidth) << "at tap " << tap;
  }
  EXPECT_TRUE(hasOtherLed);
}

}  // namespace
}  // namespace tests
