#include <algorithm>
#include <set>

#include "game/common/game_data.h"
#include "platform/render/camera.h"
#include "tests/game/chapters/chapter_rules_test.h"

namespace tests {
namespace {

class QuakeTest : public ChapterRulesTest {
 protected:
  QuakeTest() : ChapterRulesTest("quake", "pinky") {}

  // Within three frames, which no player is quick enough for.
  void FlingIntoBag(const ObjectReport& item) {
    const Vec2 bag = Camera::Main()->WorldToScreen(See("BagRoot/Bag").position.XY());
    driver->Down(item.touch.value().Center());
    driver->Move({bag.x, static_cast<float>(launch.options.height) - bag.y});
    driver->Up();
  }
};

TEST_F(QuakeTest, AnItemThatLandsBetweenTwoRequestsWaitsForTheNext) {
  PlayUntilTouchable("Item_*");
  std::vector<ObjectReport> items = child->All("BG/Item_*");
  const auto wanted = See("Bubble/Item").sprite;
  std::partition(items.begin(), items.end(), [&](const ObjectReport& item) { return item.sprite == wanted; });
  FlingIntoBag(items[1]);
  FlingIntoBag(items[0]);
  child->Wait(0.8f);
  EXPECT_EQ(TimesHeard("quake_2_object_wrong"), 1);
  EXPECT_EQ(TimesHeard("quake_2_object_in"), 1);
  EXPECT_FALSE(child->CanTouch("Item_*"));
  child->Wait(1);
  EXPECT_TRUE(child->CanTouch(items[1].path));
}

// The child's and the heroes' cries that come while the narrator speaks are heard once the narrator is done.
TEST_F(QuakeTest, EachLineIsHeardWholeBeforeTheNext) {
  PlayToLobby(chapter);
  ExpectHeardWholeFirst({
      {"narr_safe_115", "narr_safe_116"},
      {"narr_safe_117", "quake_5_pinky_surprise"},
      {"narr_fire_60", "quake_7_vuvu_strength_01"},
      {"narr_safe_120", "narr_safe_121"},
  });
}

// A child who puts the shield on while the narrator still speaks is out of the room before "Let's go!" has its turn
// (Jackjack's "Wow!" is the longer).
TEST_F(QuakeTest, TheLastWordsAtHomeAreHeardThoughTheChildIsOutFirst) {
  Begin(chapter.scene, "jackjack");
  PlayUntilTouchable("StickerBar/Items/0");
  ASSERT_TRUE(child->Trace("StickerBar/Items/0", {{"BG/Char/jackjack", {0, 2}}}));
  PlayToStage(chapter, "Quake_Stage_3");
  ExpectHeardWholeFirst({
      {"quake_5_jackjack_surprise", "quake_5_jackjack_breathe"},
      {"quake_5_jackjack_breathe", "narr_safe_119"},
  });
}

TEST_F(QuakeTest, EachVisitGoesDownTheOtherWay) {
  for (const char* way : {"Map/1/Arrow_0", "Map/0/Arrow_0", "Map/1/Arrow_0"}) {
    SCOPED_TRACE(way);
    Begin(chapter.scene, "pinky");
    PlayToStage(chapter, "Quake_Stage_2");
    child->Wait(0.5f);
    EXPECT_TRUE(child->Sees(way));
    EXPECT_EQ(child->All("Map/*/Arrow_0").size(), 1);
  }
}

TEST_F(QuakeTest, SteeringFollowsTheHeldFingerWhateverBecameOfItsPressAndRelease) {
  PlayToStage(chapter, "Quake_Stage_2");
  child->Press(Vec2{-2, 1.5f});
  child->Wait(2.2f);
  // The first aftershock's dust is still falling: they walk on crouched, their heads covered.
  EXPECT_GT(See("Char/pinky").position.x, -5.8f);
  EXPECT_EQ(See("Char/pinky").animation, "10_quake/led_crouch_walk");
  EXPECT_EQ(See("Char/pinky/Mum").animation, "lead_crouch_walk");

  driver->SetPaused(true);
  driver->SetPaused(false);
  child->Wait(0.1f);
  const Vec3 stopped = See("Char/pinky").position;
  child->Wait(0.3f);
  EXPECT_NEAR(See("Char/pinky").position.x, stopped.x, 0.1f);
  EXPECT_EQ(See("Char/pinky").animation, "10_quake/led_crouch");
  EXPECT_EQ(See("Char/pinky/Mum").animation, "lead_crouch");
  child->Wait(2.4f);  // the dust is down, and the next aftershock is yet to come
  EXPECT_EQ(See("Char/pinky").animation, "10_quake/led_idle");
  EXPECT_EQ(See("Char/pinky/Mum").animation, "lead_idle");
}

TEST_F(QuakeTest, OnlyTheStairsLeadDown) {
  PlayToStage(chapter, "Quake_Stage_2");
  child->Wait(2);
  child->Press(Vec2{-6, -1.5f});
  child->Wait(4);
  EXPECT_GT(See("Char/pinky").position.y, 0.5f);
}

TEST_F(QuakeTest, TheLiftsDoorShutsAgainWhenTheTappingStops) {
  PlayUntilTouchable("Panel/Doors");
  const float shut = See("Doors/R").position.x;
  PlayUntilHeard("quake_7_door_open_01");
  EXPECT_GT(See("Doors/R").position.x, shut + 0.2f);
  child->Wait(3);
  EXPECT_FLOAT_EQ(See("Doors/R").position.x, shut);
  EXPECT_EQ(TimesHeard("quake_7_vuvu_tired"), 1);
}

// Only a rescuer opens a stuck lift: while the child's taps lend Vuvu strength, he turns his key at the doors.
TEST_F(QuakeTest, TheRescuerTurnsHisKeyWhileTheDoorsOpen) {
  PlayUntilHeard("quake_7_door_open_01");
  EXPECT_EQ(See("Panel/Rescuer").animation, "key_turn");
  EXPECT_FALSE(child->Sees("Next/Rescuer"));  // not also on the landing
  child->Wait(3);
  EXPECT_EQ(See("Panel/Rescuer").animation, "key_hold");
  PlayUntilHeard("narr_safe_120");
  EXPECT_TRUE(child->Sees("Next/Rescuer"));
}

// At the lift, on a screen as narrow as a tablet's, Mum stands whole inside the view with room to spare, beside the
// child.
TEST_F(QuakeTest, MumIsSeenWholeAtTheLiftOnATablet) {
  constexpr float kMumHalfWidth = 0.6f;  // to the edge of her hair, at her size on the landing
  constexpr float kRoom = 0.15f;
  launch.options.width = 1024;
  launch.options.height = 768;
  Begin(chapter, "pinky");
  PlayUntilHeard("quake_7_alarm");
  const float leftEdge = Camera::Main()->ScreenToWorld({0, 0}).x;
  EXPECT_GT(See("Char/pinky/Mum").position.x - kMumHalfWidth, leftEdge + kRoom);
}

// One who is carried to the chute is drawn lifted off its feet, but is still held where the finger took it, at the size
// that every held thing has.
TEST_F(QuakeTest, OneWhoIsCarriedIsLiftedButHeldWhereTheFingerTookIt) {
  PlayUntilTouchable("Elevator/Friends/Elon");
  const Rect resting = See("Elevator/Friends/Elon").touch.value();
  ASSERT_TRUE(child->Grab("Elevator/Friends/Elon"));
  child->Wait(0.3f);
  const ObjectReport held = See("Elevator/Friends/Elon");
  EXPECT_EQ(held.animation, "10_quake/carried");
  ASSERT_TRUE(held.touch.has_value());
  EXPECT_TRUE(held.touch->Contains(resting.Center()));
  EXPECT_NEAR(held.touch->Size().x, 1.2f * resting.Size().x, 2);
  EXPECT_NEAR(held.touch->Size().y, 1.2f * resting.Size().y, 2);
  child->Release();
}

// Mum goes down the chute last: to it along the balcony's floor behind the front rail, into its mouth through the gap
// in that rail, and only once the last child's picture has slid below the mouth's rim. Where she waits on the balcony
// her shoes are above the front rail's bar, so that none of it is drawn across her legs.
TEST_F(QuakeTest, MumStepsIntoTheChuteThroughTheRailsGapOnceTheLastOneIsDown) {
  // From the landing's picture, in its own units.
  constexpr float kSideRailX = 2.f;         // where the lobby's floor meets the balcony's
  constexpr float kFrontEdgeY = -2.5f;      // of the balcony's floor, where the front rail stands
  constexpr float kClearOfRail = 0.3f;      // for her shoes
  constexpr float kFrontBarTopY = -1.485f;  // the top of the front rail's bar
  constexpr float kGapLeft = 3.14f;         // the gap in the front rail
  constexpr float kGapRight = 5.66f;
  constexpr float kRimHalfWidth = 1.18f;
  constexpr float kCoverBelowRim = -1.4f;  // a slider's height in the chute, from the chute's middle
  constexpr int kPatienceFrames = 300;
  PlayUntil(chapter, [&] { return child->Sees("Next/Mum") && See("Next/Mum").animation == "hurry"; });
  const Vec3 landing = See("Map/Next").position;
  const Vec3 chute = See("Next/Ping").position;
  bool inMouth = false;
  for (int frame = 0; frame < kPatienceFrames && child->Sees("Next/Mum"); ++frame) {
    const Vec3 mum = See("Next/Mum").position - landing;
    const bool inGap = mum.x > kGapLeft && mum.x < kGapRight;
    if (mum.x > kSideRailX && !inGap) {
      EXPECT_GT(mum.y, kFrontEdgeY + kClearOfRail) << "over the front rail";
      if (See("Next/Mum").animation == "wait") {
        EXPECT_GT(mum.y, kFrontBarTopY) << "the rail's bar across her legs";
      }
    }
    if (!inMouth && mum.x > chute.x - landing.x - kRimHalfWidth) {
      inMouth = true;
      EXPECT_TRUE(inGap);
      if (const auto last = child->First("Ping/pinky")) {
        EXPECT_LT(last->position.y - chute.y, kCoverBelowRim);
      }
    }
    child->WaitFrames(1);
  }
  EXPECT_TRUE(inMouth);
  EXPECT_FALSE(child->Sees("Next/Mum"));
}

// However quick the finger, one who hops into the chute's mouth never comes down on one still in it: the one before has
// sunk below the rim by then.
TEST_F(QuakeTest, NoOneHopsIntoTheChuteOntoOneStillInItsMouth) {
  constexpr float kRimHalfWidth = 1.18f;
  constexpr float kCoverBelowRim = -1.4f;  // a slider's height in the chute, from the chute's middle
  constexpr int kPatienceFrames = 900;
  PlayUntilTouchable("Elevator/Friends/Elon");
  const Vec3 chute = See("Next/Ping").position;
  const Vec2 mouth = Camera::Main()->WorldToScreen(chute.XY());
  const auto figures = [&] {
    std::vector<ObjectReport> all = child->All("Elevator/Friends/*");
    std::ranges::copy(child->All("Map/Char/*"), std::back_inserter(all));
    return all;
  };
  const auto nameOf = [](const ObjectReport& figure) { return figure.path.substr(figure.path.rfind('/') + 1); };
  std::string held;
  std::set<std::string> hopped;
  bool sliding = false;
  for (int frame = 0; frame < kPatienceFrames && (hopped.size() < 4 || sliding); ++frame) {
    int inMouth = 0;
    sliding = false;
    for (const auto& slider : child->All("Ping/*")) {
      if (slider.animation != "slide") continue;
      sliding = true;
      if (slider.position.y - chute.y > kCoverBelowRim) ++inMouth;
    }
    for (const auto& figure : figures()) {
      if (figure.animation != "10_quake/hop_in") continue;
      hopped.insert(nameOf(figure));
      if (std::abs(figure.position.x - chute.x) < kRimHalfWidth) ++inMouth;
    }
    ASSERT_LE(inMouth, 1) << "at frame " << frame;
    if (held.empty()) {
      for (const auto& figure : figures()) {
        if (!figure.touch || hopped.contains(nameOf(figure))) continue;
        driver->Down(figure.touch->Center());
        held = nameOf(figure);
        break;
      }
    } else if (hopped.contains(held)) {
      driver->Up();
      held.clear();
    } else {
      driver->Move({mouth.x, static_cast<float>(launch.options.height) - mouth.y});
    }
    child->WaitFrames(1);
  }
  EXPECT_EQ(hopped.size(), 4);
}

TEST_F(QuakeTest, TheStreetCopesWithAnUnknownShieldAStrangerInTheZoneAndAnEarlyTap) {
  PlayUntilTouchable("Panel/Doors");
  Game::Wardling::Scripts::Common::GameData::Instance().selectIdx_0 = 7;
  PlayToStage(chapter, "Quake_Stage_3");
  ASSERT_TRUE(child->WaitUntil([&] { return See("QuakeTouch").scale.x > 0.8f; }));
  child->Wait(0.6f);
  const Ref<Object> stranger = Add("/Stranger: {at: [-1.1, -1.55], BoxCollider: {size: [1, 1], role: Trigger}}");
  child->Wait(0.2f);
  EXPECT_FALSE(child->CanTouch("QuakeTouch"));

  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch("QuakeTouch"); }));
  child->Tap("QuakeTouch");  // before the obstacle has stopped
  child->Wait(1.5f);
  EXPECT_TRUE(stranger);
  EXPECT_FALSE(child->Sees("Tutorial/Root"));
  EXPECT_TRUE(child->Heard("ready_go_in"));
}

// What falls drops by the far houses, across the lawn; on the path there is only what lay there already.
TEST_F(QuakeTest, NothingFallsOnThePath) {
  PlayUntilHeard("quake_9_thud");
  child->Wait(0.6f);
  const std::vector<ObjectReport> things = child->All("ObstacleRoot/*");
  ASSERT_FALSE(things.empty());
  for (const ObjectReport& thing : things) EXPECT_FLOAT_EQ(See(thing.path + "/Image").position.y, thing.position.y);
  const std::vector<ObjectReport> pieces = child->All("ObstacleRoot/*/Far");
  ASSERT_FALSE(pieces.empty());
  for (const ObjectReport& piece : pieces) EXPECT_GT(piece.position.y, things.front().position.y + 1.5f) << piece.path;
}

TEST_F(QuakeTest, ATumbleStopsTheWholeStreet) {
  PlayUntilHeard("ready_go_out");
  ASSERT_TRUE(child->WaitUntil([&] { return child->Heard("quake_9_fall_down"); }));
  child->Wait(0.1f);
  const auto places = [&] { return std::pair(See("ScrollBackTrack/0").position.x, See("ObstacleRoot/*").position.x); };
  const auto before = places();
  child->Wait(1);
  EXPECT_EQ(places(), before);
  child->Wait(0.6f);
  EXPECT_LT(places().second, before.second);
}

}  // namespace
}  // namespace tests
