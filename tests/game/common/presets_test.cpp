/*
 * Checks the shared motion, skeleton, collision, texture and random helpers by the state they
 * leave behind. Most of the motion tests pass Count as the callback and read calls, so a callback
 * that is lost or comes twice is noticed.
 */
#include "game/common/smart_random.h"
#include "tests/game/common/stage_test.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Presets = StageTest;

// Each wobble cuts in four frames after the one before. If it took the scale or place of that
// moment as its rest, the error would grow over the five rounds. The three deviations are added
// up, and as none can be negative, a sum near 0 bounds each of them.
TEST_F(Presets, InterruptedWobblesLeaveNoDrift) {
  const auto prop = Add("/Prop: {at: [1, 2], scale: 0.8}");
  for (int times = 0; times < 5; ++times) {
    UISetter::Ggulung(prop);
    Frames(4);
    UISetter::Tween_Jelly(prop, false);
    Frames(4);
    UISetter::Dori(prop);
    Frames(4);
  }
  UISetter::Dalgrak(prop, Count());
  Seconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(Distance(prop->Scale(), {0.8f, 0.8f}) + Distance(prop->Position(), {1, 2}) + std::abs(prop->Rotation()),
              0, 1e-4f);
}

// The hidden slide is silent but still moves the prop, hence the -5 in the position checked later.
// The second slide waits 0.5 seconds, so at 0.4 nothing may have sounded yet.
TEST_F(Presets, ASlideSoundsWhenItStartsAndNotWhenHidden) {
  const auto prop = Add("/Prop: {active: false}");
  UISetter::ObjectOut(prop, -5, kVertical, 0.1f, "gauge_out");
  Seconds(0.2f);
  UISetter::ObjectIn(prop, 3, kHorizontal, 0.1f, "gauge_in").Delay(0.5f);
  Seconds(0.4f);
  EXPECT_THAT(Seen("sound", "key"), IsEmpty());
  Seconds(0.4f);
  EXPECT_EQ(prop->Position(), Vec3(3, -5));
  UISetter::ObjectOut(prop, 9, kHorizontal, 0.1f, "gauge_out").OnComplete(Count());
  SecondsUntilCall();
  EXPECT_FALSE(prop->IsActive());
  EXPECT_THAT(Seen("sound", "key"), ElementsAre("gauge_in", "gauge_out"));
}

TEST_F(Presets, SkeletonHelpersEndWhereTheySay) {
  const auto child = Add("/Child: {Skeleton: {rig: cast/child, animation: idle}}")->Get<Skeleton>();
  UISetter::SetAnimation(1, child, "no_such", false, Count());
  UISetter::SetAttachment(child, "mouth", "no_such");
  EXPECT_EQ(TakeErrors().size(), 2);

  UISetter::SetReverseAnimation(child, "jump", 0.5f, Count());
  EXPECT_NEAR(SecondsUntilCall(), child->Duration("jump") / 2, 0.04f);
  UISetter::DoBlinkSpine(child, 1, 0, 0.1f, 4, Count());
  SecondsUntilCall();
  EXPECT_EQ(child->Alpha(), 1);
  UISetter::DoFadeSpine(child, 1, 0.25f, 0.1f, Count());
  SecondsUntilCall();
  EXPECT_EQ(child->Alpha(), 0.25f);
  // Three and not four: the missing animation reports an error and never calls back.
  EXPECT_EQ(calls, 3);
}

// The boxes are 2 wide, so those at x 0 and 2 share just the line x = 1. The point lies inside
// although its z is 5.
TEST_F(Presets, OverlapsIncludeEdgesAndSkipWhatIsSwitchedOff) {
  const auto box = [this](const char* at) {
    return Add(Format("/Box: {at: {0}, BoxCollider: [[2, 2]]}", at))->Get<BoxCollider>();
  };
  const auto middle = box("[0, 0]"), edge = box("[2, 0]"), near = box("[0, 1]");
  EXPECT_TRUE(Util::IsIntersects(middle, edge));
  EXPECT_TRUE(Util::IsContains(middle, {0, 0, 5}));
  EXPECT_EQ(Util::NearCollier(middle, {edge, near}), near);
  near->SetEnabled(false);
  EXPECT_FALSE(Util::IsIntersects(middle, near));
  EXPECT_EQ(Util::NearCollier(middle, {edge, near}), edge);
}

TEST_F(Presets, ResizingAveragesRoundTheLowerLeftCorner) {
  Texture source(4, 4);
  for (std::uint8_t red = 0; Pixel & pixel : source.Edit()) pixel.r = red += 10;
  const Texture half = Util::ResizeTexture(source, {2, 2});
  // Each small pixel averages the four around the lower left corner of its block. At (0, 0) three
  // of these fall outside and the edge pixel stands in for them, which leaves 10. At (1, 1) they
  // are 60, 70, 100 and 110, so 85.
  EXPECT_EQ(half.At(0, 0).r, 10);
  EXPECT_EQ(half.At(1, 1).r, (60 + 70 + 100 + 110) / 4);
}

TEST_F(Presets, RandomPickersKeepTheirLimits) {
  // The upper end is left out and -1 is not drawn, so a request for nine ends with the three
  // numbers there are.
  EXPECT_THAT(Util::GeneratorRandomNumber(-2, 2, 9), UnorderedElementsAre(-2, 0, 1));
  EXPECT_THAT(Util::GeneratorRandomNumber(3, 1, 2), IsEmpty());

  LimitedRandomController lanes;
  std::vector<int> drawn(300);
  for (int& lane : drawn) lane = lanes.GetRandomLimited(0, 3);
  for (const int lane : {0, 1, 2}) {
    // An even share would be 100 of the 300 draws; the limit of 70 leaves room for chance. No lane
    // may come three times running.
    EXPECT_THAT(drawn, testing::Contains(lane).Times(testing::Gt(70)));
    EXPECT_EQ(std::search_n(drawn.begin(), drawn.end(), 3, lane), drawn.end());
  }

  SmartRandom inTurn({0, 1, 2}, 0, {});
  for (const int expected : {0, 1, 2, 0}) EXPECT_EQ(inTurn.PickNumber(), expected);
  EXPECT_EQ(inTurn.PickInterval(), 0);
  EXPECT_EQ(SmartRandom({}, 1, {}).PickNumber(), 0);
}

}  // namespace
}  // namespace tests
