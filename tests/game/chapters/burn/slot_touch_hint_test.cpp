/*
 * Drives the touch guide on a bare test puppet and checks when its hint sound is heard and how a
 * slot's bone is scaled during a wiggle.
 */
#include <algorithm>

#include "game/chapters/burn/burn_stage_1_slot_group_touch_guide.h"
#include "tests/game/common/stage_test.h"

namespace tests {
namespace {

using Game::Wardling::Scripts::_07_Burn::Burn_Stage_1_SlotGroupTouchGuide;

class SlotTouchHint : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    puppet = Add("/Puppet: {Skeleton: {rig: test/puppet, animation: idle}}")->Get<Skeleton>();
    hint = puppet->GetOrAdd<Burn_Stage_1_SlotGroupTouchGuide>();
  }

  // A running total since the test began, so a later expectation includes the earlier hints.
  long Hints() const { return std::ranges::count(Seen("sound", "key"), "eff_object_guide_02"); }
  Bone Eyes() const { return puppet->FindSlot("eyes").GetBone(); }

  Ref<Skeleton> puppet;
  Ref<Burn_Stage_1_SlotGroupTouchGuide> hint;
};

TEST_F(SlotTouchHint, HintsComeAfterTheDelayAndThenEveryIntervalButNeverForNothing) {
  hint->Play(1.5f);
  Seconds(3);
  EXPECT_EQ(Hints(), 0);

  hint->AddObject(puppet->FindSlot("eyes"));
  hint->Play(1.5f);
  Seconds(1.4f);
  EXPECT_EQ(Hints(), 0);
  Seconds(0.2f);
  EXPECT_EQ(Hints(), 1);
  // At 5.6 seconds since Play: the second hint has come, the third has not.
  Seconds(4);
  EXPECT_EQ(Hints(), 2);
  hint->Pause();
  Seconds(8);
  EXPECT_EQ(Hints(), 2);
}

TEST_F(SlotTouchHint, AWiggleEndsWhereItBeganOnBothAxesEvenWhenPausedOnTheWay) {
  // Unequal axes show that x sets both: y starts at 0.5 but settles at 0.8.
  Eyes().SetScale({0.8f, 0.5f});
  hint->AddObject(puppet->FindSlot("eyes"));
  hint->Play(0);
  Seconds(0.15f);
  EXPECT_GT(Eyes().Scale().x, 0.8f);
  EXPECT_FLOAT_EQ(Eyes().Scale().y, Eyes().Scale().x);

  hint->Pause();
  // Pausing puts the bone at full scale at once; it still needs time afterwards to settle.
  EXPECT_EQ(Eyes().Scale(), Vec2(1, 1));
  Seconds(1);
  EXPECT_NEAR(Eyes().Scale().x, 0.8f, 1e-4f);
  EXPECT_NEAR(Eyes().Scale().y, 0.8f, 1e-4f);
}

}  // namespace
}  // namespace tests
