// The chapter's rules that a play-through does not show.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/chapters/scrape/scrape_stage_1_dust.h"
#include "tests/game/chapters/chapter_rules_test.h"

namespace tests {
namespace {

using Game::Wardling::Scripts::_04_Scrape::Scrape_Stage_1_Dust;

class ScrapeTest : public ChapterRulesTest {
 protected:
  ScrapeTest() : ChapterRulesTest("scrape", "bell") {}
};

// A target rubbed once a frame: how many contacts, or frames, until it reports its death.
struct Wearing {
  const char* type;
  float maxHp;
  int contactsToDie;
  bool isGerm = false;
};

TEST_F(ScrapeTest, EachTargetWearsDownByItsOwnRuleAndDiesOnce) {
  // A type given by number counts from the grain; any past the drop is a germ.
  for (const Wearing& wearing :
       {Wearing{"Grain", 30, 30}, Wearing{"Drop", 30, 23}, Wearing{"Drop", 10, 9}, Wearing{"Germ", 0.5f, 30, true},
        Wearing{"1", 10, 9}, Wearing{"3", 0.5f, 30, true}, Wearing{"7", 0.5f, 30, true}}) {
    SCOPED_TRACE(wearing.type);
    const Ref<Object> target =
        Add("/Target: {Skeleton: {rig: scrape/germ, animation: idle}, SpriteRenderer: [scrape/fall_dust_0, 1], "
            "CircleCollider: 0.3, Scrape_Stage_1_Dust: {type: " +
            std::string(wearing.type) + ", maxHp: " + std::to_string(wearing.maxHp) + "}, /Burst: {active: false}}");
    const auto dust = target->Get<Scrape_Stage_1_Dust>();
    int deaths = 0;
    dust->OnDie = target->Then([&deaths] { ++deaths; });
    const auto rub = [&](int times) {
      for (int contact = 0; contact < times; ++contact) {
        dust->OnCollision();
        child->WaitFrames(1);
      }
      child->Wait(0.5f);  // a grain fades, and a germ shrinks, before it is gone
    };
    const int laughsBefore = TimesHeard("virus_die");
    rub(wearing.contactsToDie - 1);
    EXPECT_EQ(deaths, 0);
    // Half a second of rubbing starts a germ's laugh of 0.7 s once, not at every contact.
    if (wearing.isGerm) {
      EXPECT_EQ(TimesHeard("virus_die") - laughsBefore, 1);
    }
    rub(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(dust->GetDie());
    rub(3);
    EXPECT_EQ(deaths, 1);
    target->Destroy();
  }
}

TEST_F(ScrapeTest, OnlyTheThreeRightThingsGoOnTheTray) {
  PlayUntilTouchable("Objects/Car");
  child->DragOnto("Objects/Car", "Hand/Tray");
  child->Wait(1.5f);
  EXPECT_EQ(TimesHeard("scrape_1_object_wrong"), 1);
  EXPECT_EQ(TimesHeard("scrape_1_object_stick"), 0);
  EXPECT_TRUE(child->CanTouch("Objects/Car"));

  child->DragOnto("Objects/Water", "Hand/Tray/Blink_0");
  child->DragOnto("Objects/Ointment", "Hand/Tray/Blink_1");
  child->DragOnto("Objects/Bands", "Hand/Tray/Blink_2");
  child->Wait(0.2f);
  EXPECT_EQ(TimesHeard("scrape_1_object_stick"), 3);
  EXPECT_FALSE(child->CanTouch("Objects/Car"));
}

TEST_F(ScrapeTest, TheTweezersHoldOnePieceUntilItReachesTheTray) {
  PlayUntilTouchable("Pincett");
  ASSERT_TRUE(child->Grab("Pincett"));
  for (const ObjectReport& piece : child->All("ArmPopup/Panel/Objects/*")) child->Bring("Pincett/Object", piece);
  child->Release();
  child->Wait(0.5f);
  EXPECT_EQ(TimesHeard("scrape_2_tong_pick"), 1);
  EXPECT_EQ(child->All("Pincett/Object/?").size(), 1);
  EXPECT_EQ(child->All("ArmPopup/Panel/Objects/*").size(), 3);
}

TEST_F(ScrapeTest, TheFirstBandAidMayGoOnTheKnee) {
  PlayUntilTouchable("Band_0");
  child->DragOnto("Band_0", "Wounds/Knee");
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Band_1"); }));
  child->DragOnto("Band_1", "Wounds/Knee");
  child->Wait(1);
  EXPECT_EQ(TimesHeard("scrape_6_band"), 1);
  ASSERT_TRUE(child->CanTouch("Band_1"));
  child->DragOnto("Band_1", "Wounds/Elbow");
  EXPECT_TRUE(child->WaitUntil([&] { return child->Heard("scrape_7_alarm"); }));
}

TEST_F(ScrapeTest, OnlyALongSwipeDownTipsTheHeadForward) {
  PlayUntilHeard("narr_safe_64");
  child->Swipe("Stage_2/Char", {0, 2.5f});
  child->Swipe("Stage_2/Char", {0, -2.5f});
  child->Wait(1);
  EXPECT_FALSE(child->Heard("scrape_7_bell_relax"));
  child->Swipe("Stage_2/Char", {0, -3.5f});
  child->Wait(1);
  EXPECT_TRUE(child->Heard("scrape_7_bell_relax"));
}

TEST_F(ScrapeTest, ShortPinchesAddUpToTheWholeTime) {
  PlayUntil(chapter, [&] { return child->Heard("scrape_8_hand_in") && child->CanTouch("Stage_2/Char"); });
  for (int press = 0; press < 4; ++press) {
    child->Hold("Stage_2/Char", 1);
    child->Wait(0.3f);
  }
  EXPECT_EQ(TimesHeard("scrape_8_nose_press_01"), 4);
  EXPECT_FALSE(child->Heard("scrape_8_timer_ding"));
  child->Hold("Stage_2/Char", 1.3f);
  child->Wait(0.3f);
  EXPECT_EQ(TimesHeard("scrape_8_timer_ding"), 1);
}

// The cold pack stays on the bridge of the nose in the hand that brought it while she pinches, still a moment after she
// is asked to wipe, and leaves her face in it as she lets go to wipe her nose: it is never left lying on its own, nor
// on her face once her fingers are off it.
TEST_F(ScrapeTest, TheColdPackStaysInItsHandUntilTheNoseIsWiped) {
  PlayUntilHeard("scrape_9_bell_relax");
  const Vec3 laid = See("Stage_2/IcePack").position;
  PlayUntilTouchable("Stage_2/Char");
  EXPECT_TRUE(child->Sees("Stage_2/IcePack/Front"));
  EXPECT_LT(std::abs(See("Stage_2/IcePack").position.y - laid.y), 0.2f);
  child->Tap("Stage_2/Char");
  child->Wait(0.3f);
  EXPECT_LT(std::abs(See("Stage_2/IcePack").position.x - laid.x), 0.2f);
  child->Wait(0.5f);
  EXPECT_TRUE(child->Sees("Stage_2/IcePack/Front"));
  EXPECT_GT(See("Stage_2/IcePack").position.x - laid.x, 0.3f);
  child->Wait(2.2f);
  EXPECT_FALSE(child->Sees("Stage_2/IcePack"));
}

TEST_F(ScrapeTest, MudSlowsTheRideEvenWhileTheScreenIsHeld) {
  PlayUntil(chapter, [&] { return child->Heard("narr_repair_53") && child->CanTouch("Stage_4/BG"); });
  const auto speed = [&] {
    const float from = child->First("BG/ScrollTrack_*")->position.x;
    child->Wait(0.25f);
    return (from - child->First("BG/ScrollTrack_*")->position.x) / 0.25f;
  };
  child->Press("Stage_4/BG");
  const float held = speed();
  ASSERT_TRUE(child->WaitUntil([&] { return child->Sees("Mud_0/Splash"); }, 30));
  const float inMud = speed();
  ASSERT_TRUE(child->WaitUntil([&] { return !child->Sees("Mud_0/Splash"); }));
  const float afterMud = speed();
  child->Release();
  EXPECT_NEAR(inMud, held / 4, held / 20);
  EXPECT_NEAR(afterMud, held, held / 20);
}

TEST_F(ScrapeTest, TheHelmetKeepsThePadsThatAreOnAlready) {
  PlayUntilTouchable("StickerBar/Items/1");
  ASSERT_TRUE(child->Trace("StickerBar/Items/1", {"Char/bell/BoxCollider"}));
  ASSERT_TRUE(child->WaitUntil([&] { return child->Heard("scraper_12_bell_wear_02"); }));
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("StickerBar/Items/0"); }));
  ASSERT_TRUE(child->Trace("StickerBar/Items/0", {"Char/bell/BoxCollider"}));
  ASSERT_TRUE(child->WaitUntil([&] { return child->Heard("scraper_12_bell_wear_01"); }));
  const auto bell = Find<Skeleton>("Scene/Root/Stage_4/Char/bell");
  for (const char* slot : {"elbow_l", "elbow_r", "glove_l", "glove_r"})
    EXPECT_EQ(bell->FindSlot(std::string("bell_") + slot).Attachment(), std::string("b_") + slot) << slot;
  EXPECT_NE(bell->FindSlot("bell_knee_l").Attachment(), "b_knee_l");
}

// A quick child never makes a line start over the one before it.
TEST_F(ScrapeTest, EachLineIsHeardWholeBeforeTheNext) {
  PlayToLobby(chapter);
  ExpectHeardWholeFirst({
      {"scrape_1_bell_cry", "narr_safe_10"},
      {"narr_safe_58", "narr_safe_44"},
      {"narr_safe_59", "scrape_3_mabu_rinse"},
      {"narr_safe_64", "scrape_7_bell_relax"},
      {"scrape_7_bell_relax", "scrape_7_nose_particle"},
      {"scrape_7_nose_particle", "narr_safe_65"},
      {"narr_safe_65", "scrape_8_bell_scream"},  // the cry of a pinch begun while the grown-up explains
      {"scrape_9_bell_relax", "scrape_10_bell_yap"},
      {"scrape_10_bell_yap", "scrape_10_mabu_wipe"},
      {"scrape_10_mabu_wipe", "scrape_10_bell_joy"},
      {"narr_safe_49", "scraper_12_bell_wear_01"},
      {"scraper_12_bell_wear_01", "scraper_12_bell_wear_02"},
      {"scraper_12_bell_wear_02", "scraper_12_bell_wear_03"},
      {"scraper_12_bell_wear_03", "narr_repair_53"},
      {"narr_repair_53", "scraper_13_bell_yap"},
  });
}

// The nosebleed stage is over two seconds after the bleeding stops, though the advice and the cheer asked for then
// are still to be said: they are heard as the ending begins, before its own words.
TEST_F(ScrapeTest, TheNosebleedEndsOnTimeAndItsLastWordsAreHeardAfter) {
  PlayUntil(chapter,
            [&] { return child->Sees("Stage_2/Char/bell") && See("Stage_2/Char/bell").animation == "04_fall/happy"; });
  child->Wait(2 + 0.8f + 0.2f);  // and the white between two stages
  EXPECT_EQ(Stage(), "Sea_Stage_3");
  PlayToStage(chapter, "Scrape_Stage_4");
  ExpectHeardWholeFirst({
      {"scrape_10_mabu_wipe", "scrape_10_bell_joy"},
      {"scrape_10_bell_joy", "scraper_11_bell_thanks"},
  });
}

TEST_F(ScrapeTest, VisitsTakeTurnsBetweenTheTwoTracks) {
  PlayToStage(chapter, "Scrape_Stage_4");
  const bool firstTrack = child->Sees("BG/ScrollTrack_0");
  EXPECT_NE(firstTrack, child->Sees("BG/ScrollTrack_1"));
  PlayToLobby(chapter);
  Begin(chapter.scene, "bell");
  PlayToStage(chapter, "Scrape_Stage_4");
  EXPECT_EQ(child->Sees("BG/ScrollTrack_1"), firstTrack);
}

}  // namespace
}  // namespace tests
