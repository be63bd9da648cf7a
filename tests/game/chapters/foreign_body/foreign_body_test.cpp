// The chapter's rules that a play-through does not show.
#include <algorithm>

#include "platform/skeleton/skeleton.h"
#include "platform/store/store.h"
#include "tests/game/chapters/chapter_rules_test.h"

namespace tests {
namespace {

class ForeignBodyTest : public ChapterRulesTest {
 protected:
  ForeignBodyTest() : ChapterRulesTest("foreign_body", "elon") {}
};

TEST_F(ForeignBodyTest, TheHandComesForEachBackPointAndGivesTwoBlows) {
  for (int point = 1; point <= 3; ++point) {
    ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Touch_*"); }, 30));
    EXPECT_EQ(TimesHeard("gunk_2_hit"), 2 * (point - 1));
    child->Tap("Touch_*");
    EXPECT_TRUE(child->Sees("Hand/Glove"));
    EXPECT_FALSE(child->CanTouch("Touch_*"));
  }
  PlayUntilTouchable("Cup");
  EXPECT_EQ(TimesHeard("gunk_2_hit"), 6);
  EXPECT_EQ(TimesHeard("gunk_3_elon_surprise"), 4);
  EXPECT_EQ(TimesHeard("gunk_3_block_out"), 1);
}

// Mabu's arm swings down from his shoulder as he stands beside her: at each blow the heel of the hand is on the place
// that was touched, not beside it.
TEST_F(ForeignBodyTest, EachBlowLandsTheHeelOfTheHandOnThePlaceTouched) {
  const Ref<Object> panel = Find("Scene/Root/Stage_1/Popup/Panel");
  const Ref<Object> heel = Find("Scene/Root/Stage_1/Popup/Panel/Hand/Glove");
  for (int point = 1; point <= 3; ++point) {
    ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("Touch_*"); }, 30));
    std::vector<Ref<Object>> untouched;
    for (int i = 0; i < 3; ++i) {
      const Ref<Object> place = panel->Find(Format("Touch_{0}", i));
      if (place->IsActiveSelf()) untouched.push_back(place);
    }
    child->Tap("Touch_*");
    const auto touched =
        std::ranges::find_if(untouched, [](const Ref<Object>& place) { return !place->IsActiveSelf(); });
    ASSERT_NE(touched, untouched.end());
    for (long blow = 2 * point - 1; blow <= 2 * point; ++blow) {
      ASSERT_TRUE(child->WaitUntil([&] { return TimesHeard("gunk_2_hit") == blow; }));
      EXPECT_LT(Distance(heel->Position(), (*touched)->Position()), 0.02f) << "blow " << blow;
    }
  }
}

// From her first sip until it has left, the cup is in her hand or in Mabu's, never alone in the air.
TEST_F(ForeignBodyTest, TheCupIsAlwaysInAHandFromTheDrinkUntilMabuTakesItAway) {
  constexpr float kInHand = 1.25f;  // from the hand bone to the middle of a cup held in it, with a frame's lag
  PlayUntilTouchable("Cup");
  const Ref<Object> cup = Find("Scene/Root/Stage_1/Cup");
  const Ref<Skeleton> her = Find<Skeleton>("Scene/Root/Stage_1/Moveable/Spine/ForeignBody_1_elon");
  const Ref<Skeleton> mabu = Find<Skeleton>("Scene/Root/Stage_1/Hand_1/Mabu");
  PlayUntilHeard("gunk_4_cup_drink");
  float farthest = 0;
  const auto nearestHand = [&] {
    float nearest = Distance(cup->Position().XY(), her->FindBone("hand_r").WorldPosition().XY());
    if (!mabu->IsActive()) return nearest;
    for (const char* hand : {"hand_l", "hand_r"}) {
      nearest = std::min(nearest, Distance(cup->Position().XY(), mabu->FindBone(hand).WorldPosition().XY()));
    }
    return nearest;
  };
  ASSERT_TRUE(child->WaitUntil(
      [&] {
        if (cup->IsActive()) farthest = std::max(farthest, nearestHand());
        return !cup->IsActive() && TimesHeard("gunk_4_cup_out") == 1;
      },
      10));
  EXPECT_LT(farthest, kInHand);
}

TEST_F(ForeignBodyTest, ADropCountsOnlyWhileTheDropperStaysAndAnEyeTakesThree) {
  const auto holdOverRightEye = [&](float seconds) {
    child->DragOnto("EyeDrop", "Eye_R/EyeDropCollider", seconds, "EyeDrop/EyeDropCollider");
    child->Wait(1);
  };
  PlayUntilTouchable("EyeDrop");
  holdOverRightEye(0.1f);
  EXPECT_EQ(TimesHeard("gunk_6_tear_drop"), 1);
  EXPECT_EQ(TimesHeard("gunk_6_tear_particle"), 0);
  holdOverRightEye(6);
  EXPECT_EQ(TimesHeard("gunk_6_tear_drop"), 4);
  EXPECT_EQ(TimesHeard("gunk_6_tear_particle"), 3);
  EXPECT_TRUE(child->CanTouch("EyeDrop"));
}

TEST_F(ForeignBodyTest, HammeringOnThePumpCountsFourPressesAndLetsItLeave) {
  PlayUntilTouchable("AirTank");
  for (int tap = 0; tap < 60; ++tap) child->TapAt(Place("AirTank", {2.5f, -1.35f}));
  EXPECT_EQ(TimesHeard("gunk_7_pump"), 4);
  EXPECT_TRUE(child->WaitUntil([&] { return child->CanTouch("Swap"); }));
}

TEST_F(ForeignBodyTest, TheLessonsPosterShowsTheChildWhoPlays) {
  PlayUntil(chapter, [&] { return child->Sees("Poster/Picture/elon"); });
  EXPECT_FALSE(child->Sees("Poster/Picture/pinky"));
}

TEST_F(ForeignBodyTest, AChildTakesOnlyOneToy) {
  PlayUntilTouchable("Items/*");
  for (int toy = 0; toy < 2; ++toy) {
    child->Trace("Items/*", {Place("Chars/elon", {0, 1.8f})});
    child->Wait(1);
  }
  EXPECT_EQ(TimesHeard("gunk_10_toy_stick"), 1);
  EXPECT_EQ(child->All("Items/*").size(), 2);
}

// A quick child never makes a line start over the one before it.
TEST_F(ForeignBodyTest, EachLineIsHeardWholeBeforeTheNext) {
  PlayToLobby(chapter);
  ExpectHeardWholeFirst({
      {"gunk_2_touch_point", "gunk_3_mabu_yap"},
      {"gunk_3_mabu_yap", "narr_safe_37"},
      {"narr_safe_37", "gunk_3_mabu_praise"},
      {"narr_safe_122", "gunk_10_elon_joy"},
      {"narr_safe_122", "gunk_10_pinky_joy"},
      {"narr_safe_122", "gunk_10_tom_joy"},
      {"narr_safe_26", "gunk_11_elon_stop"},
      {"gunk_11_mabu_joy", "gunk_11_mabu_praise"},
  });
  // Said in the practice, or after the start of the game when the practice child was stopped before its turn.
  ExpectHeardWholeApart("ready_go_out", "narr_safe_26");
}

TEST_F(ForeignBodyTest, TheTutorialWaitsAndOnlyStopsInTheGameCount) {
  PlayUntilTouchable("Chars/*");
  child->Wait(10);
  EXPECT_EQ(TimesHeard("gunk_11_crash"), 0);
  ASSERT_TRUE(child->Tap("Chars/*"));
  child->Wait(20);
  EXPECT_GT(TimesHeard("gunk_11_crash"), 0);
  PlayToLobby(chapter);
  EXPECT_EQ(TimesHeard("gunk_11_touch"), 1 + 10);
}

// The practice child can be stopped from the moment it is tempted, and cries as it goes bad; the narrator then says
// what the tap is for. Stopped during the cry, the child answers at once and the narrator speaks as the game begins;
// stopped while the narrator speaks, the words are heard out and the answer is left out, so that the ready-go is not
// kept waiting; stopped after, everything is heard in turn.
TEST_F(ForeignBodyTest, ThePracticeChildCriesAsItIsTemptedAndTheNarratorSaysWhyAfter) {
  struct Row {
    float secondsToTap;
    bool narratorInThePractice;
    bool answered;
  };
  for (const Row row : {Row{0.2f, false, true}, Row{2.5f, true, false}, Row{6, true, true}}) {
    SCOPED_TRACE(row.secondsToTap);
    Store::DeleteAll();  // a first visit each time: the practice is shown once
    Begin(chapter, "elon");
    PlayToStage(chapter, "ForeignBody_Stage_4");
    const auto first = [&](std::string_view part) {
      return std::ranges::find_if(
          records, [&](const TraceRecord& r) { return r.kind == "sound" && r["key"].find(part) != std::string::npos; });
    };
    PlayUntilTouchable("Chars/*");
    const long temptedAt = records.back().frame;
    const auto cry = first("_danger_0");
    ASSERT_NE(cry, records.end());
    EXPECT_LE(temptedAt - cry->frame, 2);
    EXPECT_FALSE(child->Heard("narr_safe_26"));
    child->Wait(row.secondsToTap);
    ASSERT_TRUE(child->Tap("Chars/*"));
    PlayUntilHeard("ready_go_out");
    EXPECT_EQ(child->Heard("narr_safe_26"), row.narratorInThePractice);
    EXPECT_EQ(first("_stop") != records.end(), row.answered);
    PlayUntilHeard("narr_safe_26");
    const auto narrator = first("narr_safe_26");
    EXPECT_GE(narrator->frame - cry->frame, std::stof((*cry)["length"]) * Time::kFrameRate);
  }
}

// Each time a child is tempted, its own cry ("Can I eat it?") starts with its alarm, in the practice and in the game,
// whether the children are stopped at once, late, or not all in time: the tap answers a question that has been asked.
TEST_F(ForeignBodyTest, EveryDangerIsCriedAsTheChildGoesBad) {
  constexpr long kAtOnce = 2;  // frames
  for (const float secondsToNotice : {0.3f, 1.f, 2.5f, 3.7f}) {
    SCOPED_TRACE(secondsToNotice);
    Begin(chapter, "elon");
    PlayToStage(chapter, "ForeignBody_Stage_4");
    PlayUntilHeard("ready_go_out");  // the toys given, and the practice done
    ASSERT_TRUE(child->WaitUntil(
        [&] {
          if (child->Heard("gunk_11_particle")) return true;
          if (child->CanTouch("Chars/*")) {
            child->Wait(secondsToNotice);
            child->Tap("Chars/*");
          }
          return false;
        },
        240));
    int dangers = 0;
    std::string stage;
    for (size_t i = 0; i < records.size(); ++i) {
      if (records[i].kind == "stage") stage = records[i]["name"];
      if (stage != "ForeignBody_Stage_4" || records[i].kind != "sound" || records[i]["key"] != "gunk_11_alarm")
        continue;
      ++dangers;
      const auto cry = std::find_if(records.begin() + static_cast<long>(i), records.end(), [](const TraceRecord& r) {
        return r.kind == "sound" && r["key"].find("_danger_0") != std::string::npos;
      });
      ASSERT_NE(cry, records.end());
      EXPECT_LE(cry->frame - records[i].frame, kAtOnce) << (*cry)["key"] << " at frame " << cry->frame;
    }
    EXPECT_GE(dangers, 10);  // at least the ten stopped
  }
}

}  // namespace
}  // namespace tests
