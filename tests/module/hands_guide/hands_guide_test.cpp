/*
 * Runs the animated hand guides on game time and checks where the hand is, which sprite it shows
 * and which marks are active at chosen moments. Place builds a guide from a prefab name plus
 * overrides and keeps it in the fixture, and the other helpers read that guide. Place therefore
 * has to come first in a case, and a second call turns the helpers to the new guide.
 */
#include "module/hands_guide/hands_guide_drag.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using namespace Tarvo::Module::HandsGuide::Scripts;

class HandsGuideTest : public GameTest {
 protected:
  void Place(const std::string& settings) { guide = Add("/Guide: {" + settings + "}")->Get<HandsGuide>(); }
  Vec2 HandAt() const { return guide->handle->Position().XY(); }
  Ref<SpriteRenderer> Hand() const { return guide->handle->GetInChildren<SpriteRenderer>(); }
  bool IsPressing() const { return Hand()->GetSprite().Name() == guide->holdSpr.Name(); }

  Ref<HandsGuide> guide;
};

TEST_F(HandsGuideTest, TheTapRepeatsAndFadesBetween) {
  Place("prefab: hands_guide/tap, HandsGuideTouch: {startDelay: 1, spriteChangeDelay: 0.3, loopInterval: 3}");
  Seconds(1.2f);
  // The press is due at 1 + 0.3 = 1.3 s, so the checks at 1.2 s and 1.4 s sit on either side of
  // it.
  EXPECT_FALSE(IsPressing() || guide->Find("Mark")->IsActive());
  Seconds(0.2f);
  EXPECT_TRUE(IsPressing() && guide->Find("Mark")->IsActive());
  Seconds(2);
  EXPECT_EQ(Hand()->Alpha(), 0);
  Seconds(2.05f);
  EXPECT_TRUE(IsPressing());
  EXPECT_EQ(Hand()->Alpha(), 1);
}

TEST_F(HandsGuideTest, TheHoldShowsItsMarksInTurn) {
  Place("prefab: hands_guide/hold");
  Seconds(1);
  EXPECT_TRUE(guide->Find("Middle")->IsActive());
  EXPECT_FALSE(guide->Find("Wide")->IsActive());
  Seconds(1.5f);
  EXPECT_TRUE(guide->Find("Wide")->IsActive());
  EXPECT_EQ(guide->Find<SpriteRenderer>("Wide")->Alpha(), 0);
}

TEST_F(HandsGuideTest, TheDragStopsWithItsObjectAndStartsOverFromNewSpots) {
  Place("prefab: hands_guide/drag");
  Seconds(1.3f);
  guide->SetActive(false);
  const Vec2 stopped = HandAt();
  EXPECT_GT(stopped.x, 1);
  Seconds(3);
  EXPECT_EQ(HandAt(), stopped);
  // Replaced while the guide is inactive. The next run ends at the unchanged spot (2, 0) and then
  // loops back to the new start, which shows that the spots are read again on activation.
  guide.As<HandsGuideDrag>()->startSpot = Add("/Cube: {at: [-3, 1]}");
  guide->SetActive(true);
  Seconds(2);
  EXPECT_EQ(HandAt(), Vec2(2, 0));
  Seconds(1);
  EXPECT_EQ(HandAt(), Vec2(-3, 1));
}

TEST_F(HandsGuideTest, OnePassRunsToItsEndEvenWhenHidden) {
  Place("prefab: hands_guide/drag, HandsGuideDrag: {loop: false}");
  guide->SetActive(false);
  Seconds(10);
  EXPECT_EQ(HandAt(), Vec2(2, 0));
}

TEST_F(HandsGuideTest, TheTwoWayGoesOutAndBack) {
  Place("prefab: hands_guide/two_way");
  Seconds(1.65f);
  EXPECT_EQ(HandAt(), Vec2(1, 0));
  Seconds(1.05f);
  EXPECT_EQ(HandAt(), Vec2(-1, 0));
}

TEST_F(HandsGuideTest, RoundGuidesCarryTheHandAndTurnBackWhenStopped) {
  Place("prefab: hands_guide/orbit, with: {radius: 2}");
  // 2.25 s is one and a quarter turns of 1.8 s, which brings the hand to (radius, 0).
  Seconds(1.8f * 1.25f);
  EXPECT_NEAR(Distance(HandAt(), {2, 0}), 0, 0.01f);
  Place("prefab: hands_guide/swing");
  Seconds(2.1f);
  EXPECT_NEAR(Distance(HandAt(), {-1, 0}), 0, 0.01f);
  guide->StopHandGuide();
  Seconds(1);
  EXPECT_EQ(guide->Find("Circle")->Rotation(), 0);
}

TEST_F(HandsGuideTest, EveryGuideMayBeStoppedBeforeItStarts) {
  for (const std::string kind : {"tap", "hold", "drag", "two_way", "swing", "orbit"}) {
    Place("active: false, prefab: hands_guide/" + kind);
    // The guide was created inactive, so this stop comes before any start. playOnWake must be
    // cleared before SetActive(true), or waking would move the hand away from rest.
    guide->StopHandGuide();
    guide->playOnWake = false;
    guide->SetActive(true);
    const Vec2 rest = HandAt();
    Seconds(1.5f);
    guide->SetActive(false);
    EXPECT_EQ(HandAt(), rest) << kind;
  }
}

}  // namespace
}  // namespace tests
