#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "module/sound/sound_source_data.h"
#include "tests/game/chapters/chapter_rules_test.h"

namespace tests {
namespace {

class TeethTest : public ChapterRulesTest {
 protected:
  TeethTest() : ChapterRulesTest("teeth", "bell") {}

  // The sky's travel in a frame, as most frames show it: a copy that hops to the right, or the frame in which a new
  // pass starts, does not count.
  float SkyTravelIn(float seconds) {
    std::vector<float> steps;
    float before = See("ScrollBack/First").position.x;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      child->WaitFrames(1);
      const float now = See("ScrollBack/First").position.x;
      steps.push_back(before - now);
      before = now;
    }
    std::ranges::nth_element(steps, steps.begin() + steps.size() / 2);
    return steps[steps.size() / 2];
  }
};

TEST_F(TeethTest, TheIcePackHasToCoverTheMiddleOfTheOutline) {
  PlayUntilTouchable("Stage_1/IcePack");
  const Vec2 outline = See("DotLine").position.XY();
  ASSERT_TRUE(child->Grab("Stage_1/IcePack"));
  child->Bring("Stage_1/IcePack", Vec2{outline.x + 1.4f, outline.y});  // overlapping, but not over the middle
  child->Wait(0.3f);
  child->Release();
  child->Wait(1);
  EXPECT_FALSE(child->Heard("tooth_4_icepack_stick"));

  ASSERT_TRUE(child->DragOnto("Stage_1/IcePack", "DotLine"));
  child->Wait(0.2f);
  EXPECT_TRUE(child->Heard("tooth_4_icepack_stick"));
}

// Letting go keeps the time shaken: shaking in bursts too short for a piece of dirt still rinses the tooth, which
// bobs in the water all the while, its roots over the cup's floor and its crown under the water's top.
TEST_F(TeethTest, ShortShakesAddUpToACleanTooth) {
  PlayUntilTouchable("Stage_2/Cup");
  constexpr int kMostBursts = 40;
  constexpr float kToothLowest = -0.6f, kToothHighest = 0.05f;  // its middle, from the cup's, however it tilts
  int bursts = 0;
  while (bursts < kMostBursts && child->WaitUntil([&] { return child->CanTouch("Stage_2/Cup"); }, 1.5f)) {
    ASSERT_TRUE(child->Grab("Stage_2/Cup"));
    const Vec2 cup = See("Stage_2/Cup").position.XY();
    for (int swing = 0; swing < 4; ++swing) {
      child->MoveTo(Vec2{cup.x + (swing % 2 == 0 ? 0.3f : -0.3f), cup.y});
      const float toothInCup = See("TeethRoot/DirtyTooth").position.y - See("Stage_2/Cup").position.y;
      EXPECT_GT(toothInCup, kToothLowest) << "the roots go through the cup's floor";
      EXPECT_LT(toothInCup, kToothHighest) << "the crown rises out of the water";
    }
    child->Release();
    ++bursts;
    child->Wait(0.5f);
  }
  EXPECT_LT(bursts, kMostBursts);
  EXPECT_TRUE(child->WaitUntil([&] { return child->Heard("tooth_6_tooth_up"); }, 3));
}

TEST_F(TeethTest, HoldingFliesFasterAndDraggingFasterStillButNeverBackToTheStart) {
  PlayToStage(chapter, "Teeth_Stage_3");
  PlayUntilHeard("gauge_in");
  child->Release();
  child->Wait(0.4f);  // the gauge is in
  // The first obstacle is on its way, so the measures are short.
  const float untouched = SkyTravelIn(0.25f);
  ASSERT_TRUE(child->Grab("Stage_3/Hero"));
  child->Wait(0.1f);
  const float held = SkyTravelIn(0.25f);
  const Vec2 hero = See("Stage_3/Hero").position.XY();
  child->MoveTo(Vec2{hero.x, hero.y + 0.2f});
  child->Wait(0.1f);
  const float dragged = SkyTravelIn(0.25f);
  child->Release();
  child->Wait(0.1f);
  const float released = SkyTravelIn(0.25f);
  ASSERT_EQ(TimesHeard("tooth_9_mabu_crash"), 0) << "a bump stops the sky; the measures would mean nothing";

  EXPECT_NEAR(held / untouched, 1.1f, 0.05f);
  EXPECT_NEAR(dragged / untouched, 1.5f, 0.05f);
  EXPECT_NEAR(released / untouched, 1.1f, 0.05f);
}

TEST_F(TeethTest, AWrongBubbleVanishesAndLeavesTheRightOne) {
  PlayUntil(chapter, [&] { return child->CanTouch("Bubble/0") && child->CanTouch("Bubble/1"); });
  const bool isFirstWrong = See("Bubble/0/Bubble").sprite.value_or("").ends_with("_1");
  const std::string wrong = isFirstWrong ? "Bubble/0" : "Bubble/1";
  const std::string right = isFirstWrong ? "Bubble/1" : "Bubble/0";
  ASSERT_TRUE(child->Tap(wrong));
  child->Wait(0.2f);
  EXPECT_FALSE(child->Sees(wrong));
  EXPECT_FALSE(child->CanTouch(right));
  // The refusal is a line, and waits for the question that may still be said.
  EXPECT_TRUE(child->WaitUntil([&] { return child->Heard("tooth_10_bell_refuse"); }, 5));
  ASSERT_TRUE(child->WaitUntil([&] { return child->CanTouch(right); }, 3));

  ASSERT_TRUE(child->Tap(right));
  EXPECT_TRUE(child->WaitUntil([&] { return child->Heard("tooth_10_bell_joy"); }, 5));
  EXPECT_EQ(TimesHeard("tooth_10_alarm_poof"), 1);
}

// The tutorial's tap does not count, a crash takes nothing away, and the eighth tap ends the game.
TEST_F(TeethTest, OnlyTapsCountAndTheEighthEndsTheGame) {
  PlayToStage(chapter, "Teeth_Stage_6");
  PlayUntilHeard("ready_go_out");
  EXPECT_EQ(TimesHeard("tooth_11_correct"), 1);
  child->Wait(8);
  EXPECT_GT(TimesHeard("tooth_11_crash"), 0);
  PlayUntilHeard("tooth_11_particle");
  EXPECT_EQ(TimesHeard("tooth_11_correct"), 1 + 8);
  child->Wait(3);
  EXPECT_EQ(TimesHeard("tooth_11_correct"), 1 + 8);
}

// The queue at the slide moves up: as each child sits down on the chute, the one on the ladder goes up onto the top and
// the next one runs in over the grass and climbs on from the foot of the ladder.
TEST_F(TeethTest, TheQueueAtTheSlideMovesUpAsEachChildGoes) {
  PlayToStage(chapter, "Teeth_Stage_6");
  PlayUntilHeard("ready_go_out");
  const ObjectReport start = See("Stage_6/BG/Climber");
  float lowest = start.position.y;
  float highest = start.position.y;
  float leftmost = start.position.x;
  PlayUntil(chapter, [&] {
    for (const char* climber : {"Stage_6/BG/Climber", "Stage_6/BG/NextClimber"}) {
      const auto seen = child->First(climber);
      if (!seen) continue;
      lowest = std::min(lowest, seen->position.y);
      highest = std::max(highest, seen->position.y);
      leftmost = std::min(leftmost, seen->position.x);
    }
    return child->Heard("tooth_11_particle");
  });
  EXPECT_GT(highest - start.position.y, 1) << "nobody climbs onto the top";
  EXPECT_GT(start.position.y - lowest, 1.5f) << "nobody climbs on from the foot of the ladder";
  EXPECT_LT(leftmost, -6.4f) << "nobody comes in from past the left edge";
}

// Each child takes its turn from where it waited: the one at the top walks to the chute it is to come down, and sits
// down on that chute, not on another.
TEST_F(TeethTest, EachChildSitsDownOnTheChuteItWaitedBy) {
  PlayToStage(chapter, "Teeth_Stage_6");
  PlayUntilHeard("ready_go_out");
  constexpr float kLaneApart = 0.43f;  // the chutes' tops, one above the next
  std::set<std::string> before;
  std::optional<ObjectReport> waiting;
  int turns = 0;
  PlayUntil(chapter, [&] {
    if (child->Heard("gauge_out")) return true;  // the chosen child's turn, at the end, is another matter
    std::set<std::string> now;
    for (const ObjectReport& slider : child->All("CharRoot/*")) {
      now.insert(slider.path);
      if (before.contains(slider.path) || !waiting) continue;
      ++turns;
      EXPECT_NEAR(slider.position.y, waiting->position.y, kLaneApart / 2)
          << slider.path << " sits down on another chute";
    }
    before = now;
    waiting = child->First("Stage_6/BG/Waiting");
    return false;
  });
  EXPECT_GE(turns, 8);
}

// However many children were missed, so that the last tap falls on another turn, the chosen child comes down once at
// the end: a go of its own that is still on the chute goes on as the safe one, and no second one appears.
TEST_F(TeethTest, TheChosenChildComesDownOnceAtTheEnd) {
  for (const int misses : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << misses << " missed");
    Begin(chapter, "bell");
    PlayToStage(chapter, "Teeth_Stage_6");
    PlayUntilHeard("ready_go_out");
    for (int missed = 0; !child->Heard("tooth_11_particle");) {
      std::string touchable;
      for (const ObjectReport& slider : child->All("CharRoot/*")) {
        if (child->CanTouch(slider.path)) touchable = slider.path;
      }
      if (!touchable.empty() && missed < misses) {
        ++missed;
        child->Wait(2.6f);  // until it can no longer be tapped
      } else if (!touchable.empty()) {
        child->Tap(touchable);
      }
      child->WaitFrames(1);
      if (child->Heard("gauge_out")) {
        ASSERT_LE(child->All("CharRoot/bell").size(), 1u);
      }
    }
  }
}

// At the end nobody is left on the slide in the chosen child's way: a second after it sets off, the others who were
// still on their way down are off the foot and running away.
TEST_F(TeethTest, TheFootIsClearWhenTheChosenChildComesDown) {
  PlayToStage(chapter, "Teeth_Stage_6");
  PlayUntilHeard("tooth_11_bell_yeh");
  for (const ObjectReport& slider : child->All("CharRoot/*")) {
    if (slider.path.ends_with("/bell")) continue;
    EXPECT_THAT(slider.animation, testing::AnyOf("03_teeth_safety/run", "03_teeth_safety/run_sore"))
        << slider.path << " is still on the slide";
  }
}

// Nobody comes off the foot of the slide onto one still getting off it, also as those still on their way hurry down at
// the end.
TEST_F(TeethTest, OneAtATimeGetsOffTheFoot) {
  PlayToStage(chapter, "Teeth_Stage_6");
  PlayUntilHeard("ready_go_out");
  PlayUntil(chapter, [&] {
    std::vector<std::string> gettingOff;
    for (const ObjectReport& slider : child->All("CharRoot/*")) {
      if (slider.animation == "03_teeth_safety/step_off") gettingOff.push_back(slider.path);
    }
    if (gettingOff.size() < 2) return child->Heard("tooth_11_particle");
    ADD_FAILURE() << testing::PrintToString(gettingOff) << " get off the foot together";
    return true;
  });
}

// The whole slide fits the screen: each child sits down at the top of the chute with its head on the screen.
TEST_F(TeethTest, EveryChildSitsDownOnTheScreen) {
  PlayToStage(chapter, "Teeth_Stage_6");
  constexpr float kScreenTop = 3.6f;  // at 16:9
  constexpr float kChildHeight = 1.5f;
  std::set<std::string> arrived;
  PlayUntil(chapter, [&] {
    for (const ObjectReport& slider : child->All("CharRoot/*")) {
      if (!arrived.insert(slider.path).second) continue;
      EXPECT_LE(slider.position.y + kChildHeight, kScreenTop) << slider.path << " starts above the screen";
    }
    return arrived.size() >= 5;
  });
}

// Nothing floats or is cut off: the rinsing mug leaves in a glove, the found tooth stays on its pile until the tongs
// take it and then shows only with the glove that holds it, the rinsed tooth stays in its cup held by a glove, and the
// close-up at the end keeps the children waiting at the slide whole on the screen: the one at the top holding on up
// there, the others down on the grass.
TEST_F(TeethTest, EveryTeethThingIsHeldAndWholeOnTheScreen) {
  constexpr float kScreenTop = 3.6f, kScreenLeft = -6.4f;  // at 16:9
  constexpr float kToothHalfHeight = 0.7f;
  constexpr float kCupHalfHeight = 1.4f;
  constexpr float kPlaymateHeight = 3.2f, kPlaymateHalfBreadth = 1;  // at scale 1
  constexpr float kMugHandleX = 0.68f;
  constexpr float kAboveTheGrass = -1.5f;  // in the close-up, where the ladder's foot is near -3 and its top near 1
  bool mugAway = false, picked = false, lifted = false, rinsed = false;
  PlayUntil(chapter, [&] {
    // After the rinse the mug is seen only in the glove that takes it away by its handle.
    if (child->Heard("tooth_2_drink") && child->Sees("Stage_1/Mug")) {
      mugAway = true;
      const auto glove = child->First("Mug/MugGlove/Front");
      EXPECT_TRUE(glove) << "the mug leaves the child's hand alone";
      if (glove) {
        EXPECT_NEAR(glove->position.x, See("Stage_1/Mug").position.x + kMugHandleX, 0.2f);
      }
    }
    // Until the tongs hold it, the found tooth lies where it was found.
    if (child->Sees("Stage_2/Picker") && !child->Sees("Picker/Tooth")) {
      picked = true;
      EXPECT_TRUE(child->Sees("Objects/*/seen")) << "the tongs close on nothing";
    }
    // The hand is lifted out of the way while the quiz's bar leaves, and lowers the tooth into the cup after it:
    // looked at in every frame until it is in the water, the tooth never shows without the glove.
    if (!lifted && child->Heard("stickerbar_out")) {
      lifted = true;
      constexpr int kLongest = 5 * 60;
      for (int frame = 0; frame < kLongest; ++frame, child->WaitFrames(1)) {
        auto tooth = child->First("TeethHand/DirtyTooth");
        if (!tooth) tooth = child->First("TeethRoot/DirtyTooth");
        if (!tooth) {
          ADD_FAILURE() << "the tooth is gone before it is in the water";
          break;
        }
        if (tooth->position.y + kToothHalfHeight < See("Stage_2/Cup").position.y + kCupHalfHeight) break;
        if (tooth->position.y - kToothHalfHeight < kScreenTop) {
          const auto glove = child->First("TeethHand/Glove");
          EXPECT_TRUE(glove && glove->position.y < kScreenTop) << "the tooth shows without its glove";
        }
      }
    }
    if (!rinsed && child->Heard("tooth_6_tooth_shine")) {
      rinsed = true;
      EXPECT_LT(See("TeethRoot/DirtyTooth").position.y - kToothHalfHeight,
                See("Stage_2/Cup").position.y + kCupHalfHeight);
      // and it is risen in a glove that holds it by the crown
      EXPECT_TRUE(child->Sees("TeethRoot/DirtyTooth/Lifter/Front"));
      EXPECT_NEAR(See("TeethRoot/DirtyTooth/Lifter").position.y, See("TeethRoot/DirtyTooth").position.y + 0.8f, 0.3f);
    }
    return child->Heard("tooth_11_prise");
  });
  EXPECT_TRUE(mugAway && picked && lifted && rinsed);
  int playmates = 0;
  for (const char* playmate : {"Stage_6/BG/Climber", "Stage_6/BG/NextClimber", "Stage_6/BG/Waiting"}) {
    const auto figure = child->First(playmate);
    if (!figure) continue;
    ++playmates;
    EXPECT_GT(figure->position.x - kPlaymateHalfBreadth * figure->scale.x, kScreenLeft) << playmate;
    EXPECT_LT(figure->position.y + kPlaymateHeight * figure->scale.y, kScreenTop) << playmate;
    EXPECT_THAT(figure->animation, testing::Not(testing::AnyOf("climb", "hold_on")))
        << playmate << " is left on the ladder";
    // The one at the top stays there, holding on, rather than climb down again; the rest are on the grass.
    if (std::string(playmate) == "Stage_6/BG/Waiting") {
      EXPECT_EQ(figure->animation, "cheer_top") << "the one at the top lets go of its rail";
    } else {
      EXPECT_LT(figure->position.y, kAboveTheGrass) << playmate << " is left up the slide";
    }
  }
  EXPECT_EQ(playmates, 2) << "two of the queue stay to watch";
}

// A child who acts as soon as it can still hears each line whole: the props come, the praise is said and the next
// child cries, only once the line before has ended.
TEST_F(TeethTest, NoLineIsSpokenOverAnother) {
  EXPECT_THAT(LinesOverEachOther(), testing::IsEmpty());
  EXPECT_GT(linesHeard, 30);
}

}  // namespace
}  // namespace tests
