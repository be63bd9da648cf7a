/*
 * Plays the burn chapter as a child would and checks what its props and friends allow. The helpers
 * of the base class bring the chapter to a given prop, sound or stage, then child touches, drags
 * and waits, and See reports where an object is and which sprite it has. Sounds are judged from
 * the recorded trace, so a line can be checked after it is over.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "module/sound/sound.h"
#include "platform/core/time.h"
#include "tests/game/chapters/chapter_rules_test.h"

namespace tests {
namespace {

class BurnTest : public ChapterRulesTest {
 protected:
  BurnTest() : ChapterRulesTest("burn", "elon") {}

  // The part may stand anywhere in the key: "_danger" counts the cries of all friends, and
  // "burn_4_lever" also counts "burn_4_lever_wrong".
  long TimesHeard(std::string_view part) const {
    return std::ranges::count_if(Seen("sound", "key"),
                                 [&](const std::string& key) { return key.find(part) != std::string::npos; });
  }
};

TEST_F(BurnTest, TheScissorsCutOnlyTowardsTheElbow) {
  PlayUntil(chapter,
            [&] { return child->CanTouch("Stage_1/Scissors") && std::abs(See("Stage_1/Scissors").position.y) < 0.5f; });
  const float start = See("Stage_1/Scissors").position.x;
  for (const Vec2 way : {Vec2{1.5f, 0}, Vec2{0, 1.5f}, Vec2{0, -1.5f}}) {
    child->Swipe("Stage_1/Scissors", way);
    EXPECT_NEAR(See("Stage_1/Scissors").position.x, start, 0.01f) << way.x << ", " << way.y;
  }
  child->Swipe("Stage_1/Scissors", {-0.8f, 0});
  EXPECT_NEAR(See("Stage_1/Scissors").position.x, start - 0.8f, 0.15f);
  EXPECT_TRUE(child->Sees("Cut/Image"));
}

TEST_F(BurnTest, TheHotLeverOnlyShakesAndTheColdOneTurnsOnlyAnticlockwise) {
  PlayUntilTouchable("Faucet/Hot");
  // The taps can be touched as soon as they are shown, while the words about them are still said; "Not the hot one!"
  // then waits for those words, and is heard after them.
  EXPECT_TRUE(Tarvo::Module::Sound::IsPlaying("burn_3_stopper"));
  EXPECT_TRUE(child->CanTouch("ColdRoot/Cold"));
  ASSERT_TRUE(child->Tap("Faucet/Hot"));
  EXPECT_FALSE(child->CanTouch("Faucet/Hot"));
  child->Wait(0.6f);
  EXPECT_TRUE(child->CanTouch("Faucet/Hot"));
  ASSERT_TRUE(child->WaitUntil([&] { return TimesHeard("burn_4_lever_wrong") == 1; }, 5));
  EXPECT_FALSE(Tarvo::Module::Sound::IsPlaying("burn_3_stopper"));

  const Vec3 foot = See("Faucet/ColdRoot").position;
  ASSERT_TRUE(child->Grab("ColdRoot/Cold"));
  for (int step = 1; step <= 96; ++step) {
    // The angle starts near the top and falls by 15 degrees a step, which is clockwise: step 6 is
    // at the right, step 12 at the bottom. The 96 steps make four full turns, and even those must
    // bring no water.
    const float angle = std::numbers::pi_v<float> * (0.5f - static_cast<float>(step) / 12);
    child->MoveTo(Vec2{foot.x + 1.3f * std::cos(angle), foot.y + 1.3f * std::sin(angle)});
  }
  child->Release();
  EXPECT_EQ(TimesHeard("burn_4_lever"), 1);  // only the wrong one
  EXPECT_FALSE(child->Sees("BG/Water"));
  EXPECT_TRUE(child->CanTouch("ColdRoot/Cold"));
}

TEST_F(BurnTest, ACubeDroppedBesideTheBagGoesBackToTheTrayAndFreesTheOthers) {
  PlayUntilTouchable("Ice_1");
  // The report is taken before the grab, as the place the cube has to return to.
  const ObjectReport cube = See("Ice_1");
  ASSERT_TRUE(child->Grab("Ice_1"));
  EXPECT_FALSE(child->CanTouch("Ice_0"));
  EXPECT_EQ(See("Ice_1").sprite, "burn/burn_ice");
  child->MoveTo(Vec2{-1, 2});
  child->Release();
  child->Wait(0.5f);
  EXPECT_EQ(See("Ice_1").sprite, "burn/burn_mold_ice");
  EXPECT_NEAR(See("Ice_1").position.x, cube.position.x, 0.01f);
  EXPECT_TRUE(child->CanTouch("Ice_0"));
}

TEST_F(BurnTest, ARollPulledUpOrSidewaysStaysWhereItIs) {
  PlayUntilTouchable("Bandage/0/Touch");
  const Vec3 start = See("Bandage/0/Touch").position;
  // Both wrong pulls must leave the height alone. The short pull down at the end shows that the
  // roll was free to move all along.
  child->Swipe("Bandage/0/Touch", {0, 1});
  child->Swipe("Bandage/0/Touch", {1, 0});
  EXPECT_NEAR(See("Bandage/0/Touch").position.y, start.y, 0.01f);
  child->Swipe("Bandage/0/Touch", {0, -0.4f});
  EXPECT_LT(See("Bandage/0/Touch").position.y, start.y - 0.3f);
}

// Only an arm or a leg fills the close-ups, so a round window beside them shows whose it is, whole on the screen.
TEST_F(BurnTest, TheHurtChildsFaceIsInViewBesideEachCloseUp) {
  // With this radius a window's centre may be at most 5.15 from the middle across and 2.35 up or
  // down, or its edge leaves the screen.
  constexpr float kWindowRadius = 1.25f;
  const auto expectInView = [&](const char* face, const char* animation) {
    const ObjectReport window = See(face);
    EXPECT_LE(std::abs(window.position.x) + kWindowRadius, 6.4f) << face;
    EXPECT_LE(std::abs(window.position.y) + kWindowRadius, 3.6f) << face;
    EXPECT_EQ(child->First(std::string(face) + "/Head")->animation, animation) << face;
  };
  PlayUntilTouchable("Stage_1/Scissors");
  expectInView("CharHand/Face", "07_burn/idle_01");

  PlayUntil(chapter, [&] { return child->Sees("Char/elon/Face"); });
  expectInView("Char/elon/Face", "07_burn/idle_01");
  PlayUntilTouchable("Cushion_1");
  expectInView("Char/elon/Face", "07_burn/idle_02");
  PlayUntilHeard("burn_13_zoom_out");
  EXPECT_FALSE(child->Sees("Char/elon/Face"));
}

// A quick child acts before a line is over; what Vuvu or the narrator says next waits for it, so no two are heard at
// once.
TEST_F(BurnTest, EachLineOfBothTreatmentsIsHeardWholeBeforeTheNext) {
  constexpr std::array kLines{"burn_2_arm_alert",   "narr_safe_87",        "burn_2_arm_out",  "burn_3_stopper",
                              "burn_4_lever_wrong", "narr_safe_88",        "burn_5_cool_02",  "burn_6_hand_in",
                              "burn_6_hand_out",    "burn_7_hand_cooling", "narr_safe_89",    "narr_safe_90",
                              "burn_9_elon_sick",   "narr_safe_91",        "burn_10_hand_in", "narr_safe_92",
                              "burn_11_icepack",    "narr_safe_93",        "narr_safe_94",    "burn_13_elon_joy",
                              "narr_safe_25"};
  PlayToStage(chapter, "Sea_Stage_3");
  double heardUntil = 0;
  std::string last;
  int lines = 0;
  for (const TraceRecord& record : records) {
    // Sounds outside the list, such as effects, may overlap and are passed over. A listed line
    // that starts at 2 s and lasts 1.5 s keeps the next one back until 3.5 s, less the 0.02 s
    // allowed for rounding to frames.
    if (record.kind != "sound" || std::ranges::find(kLines, record["key"]) == kLines.end()) continue;
    const double start = static_cast<double>(record.frame) / Time::kFrameRate;
    EXPECT_GE(start + 0.02, heardUntil) << record["key"] << " begins while " << last << " is heard";
    heardUntil = start + std::stod(record["length"]);
    last = record["key"];
    ++lines;
  }
  // The loop would also pass with no lines recorded, so most of the 21 keys must really have been
  // heard.
  EXPECT_GE(lines, 18);
}

TEST_F(BurnTest, AChildLeftInDangerGetsHurtAndTheTutorialComesOnlyOnce) {
  PlayUntilHeard("ready_go_out");
  EXPECT_TRUE(child->Heard("burn_15_safe_particle"));  // the tutorial's rescue
  ASSERT_TRUE(child->WaitUntil([&] { return TimesHeard("_danger") > 1; }, 10));
  // Nobody is touched during this wait, so the danger runs its course to the hurt cry and the
  // crash.
  child->Wait(3.5f);
  EXPECT_GE(TimesHeard("_hurt"), 1);
  EXPECT_GE(TimesHeard("burn_15__crash"), 1);

  // The chapter is begun a second time within the same test. No tutorial may show, and no danger
  // cry may come before ready_go_in.
  Begin(chapter.scene, "elon");
  PlayToStage(chapter, "Burn_Stage_4");
  child->Wait(1.5f);
  EXPECT_FALSE(child->Sees("Tutorial/Root"));
  ASSERT_TRUE(child->WaitUntil([&] { return child->Heard("ready_go_in"); }, 10));
  EXPECT_EQ(TimesHeard("_danger"), 0);
}

// The practice friend's cries wait for the words before them and are heard, never left out.
TEST_F(BurnTest, ThePracticeFriendsCriesAreHeardOnceTheWordsBeforeThemAreSaid) {
  PlayToStage(chapter, "Burn_Stage_4");
  ASSERT_TRUE(child->WaitUntil([&] { return TimesHeard("_danger") == 1; }, 10));
  EXPECT_TRUE(child->Heard("narr_safe_28"));
  // Heard above but no longer playing, the narrator's line must be over by the time the cry is
  // recorded.
  EXPECT_FALSE(Tarvo::Module::Sound::IsPlaying("narr_safe_28"));
  ASSERT_TRUE(child->Grab("Char/elon"));
  child->Wait(0.1f);
  // The friend is still held while this waits, so the cry at being picked up may come late but may
  // not be dropped.
  ASSERT_TRUE(child->WaitUntil([&] { return TimesHeard("_hold") == 1; }, 3));
  child->Release();
}

// A friend at something hot cries out what it sees; picked up, it stops at once and is glad to be carried.
TEST_F(BurnTest, AFriendsCryStopsWhenTheFriendIsPickedUp) {
  PlayUntilHeard("ready_go_out");
  std::string cry;
  ASSERT_TRUE(child->WaitUntil(
      [&] {
        for (const std::string& key : Seen("sound", "key")) {
          if (key.ends_with("_danger")) cry = key;
        }
        return !cry.empty();
      },
      15));
  ASSERT_TRUE(Tarvo::Module::Sound::IsPlaying(cry));
  // The name lies between "burn_15_", 8 characters, and "_danger", 7 more, hence the 15.
  // "burn_15_elon_danger" has 19, so 4 are taken from position 8, giving "elon".
  const std::string name = cry.substr(std::string_view("burn_15_").size(), cry.size() - 15);
  ASSERT_TRUE(child->Grab("Char/" + name));
  child->Wait(0.1f);
  EXPECT_FALSE(Tarvo::Module::Sound::IsPlaying(cry));
  EXPECT_TRUE(child->Heard("burn_15_" + name + "_hold"));
  child->Release();
}

}  // namespace
}  // namespace tests
