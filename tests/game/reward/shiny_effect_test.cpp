/*
 * Checks the band of light that runs over a sprite, read from two floats of its material.
 * PlayAfter takes the wait in seconds; the brightness is 0 outside a sweep and 1 in it, while the
 * location starts above 1 and falls.
 */
#include "game/reward/shiny_effect.h"
#include "tests/game/common/stage_test.h"

namespace tests {
namespace {

using Game::Wardling::Scripts::_00_Reward::ShinyEffect;

class Shine : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    const auto medal = Add("/Medal: {SpriteRenderer: {material: Shine}, ShinyEffect: {}}");
    renderer = medal->Get<SpriteRenderer>();
    shine = medal->Get<ShinyEffect>();
    Frames(1);
  }
  float Brightness() const { return renderer->GetMaterial().GetFloat("_ShineBrightness"); }
  float Band() const { return renderer->GetMaterial().GetFloat("_ShineLocation"); }

  Ref<SpriteRenderer> renderer;
  Ref<ShinyEffect> shine;
};

// The band waits, crosses once from one side fully to the other, and goes.
TEST_F(Shine, WaitsThenSweepsOnceAcrossAndHides) {
  shine->PlayAfter(0.5f);
  Seconds(0.4f);
  EXPECT_EQ(Brightness(), 0);
  Seconds(0.2f);
  EXPECT_EQ(Brightness(), 1);
  const float early = Band();
  Seconds(0.5f);
  EXPECT_LT(Band(), early);
  EXPECT_GT(early, 1);  // it started beyond the sprite's edge
  // This makes 1.7 s in all: the 0.5 s of waiting and a sweep of at most 1.2 s.
  Seconds(0.6f);
  EXPECT_EQ(Brightness(), 0);
  EXPECT_FALSE(shine->IsPlaying());
}

TEST_F(Shine, ASecondSweepStartsAgainFromTheEdge) {
  shine->PlayAfter(0);
  Seconds(0.7f);
  const float late = Band();
  // Comes in the middle of the first sweep and must start the band over rather than go on from
  // where it is.
  shine->PlayAfter(0);
  Seconds(0.1f);
  EXPECT_GT(Band(), late + 0.5f);
  Seconds(1.1f);
  EXPECT_FALSE(shine->IsPlaying());
}

}  // namespace
}  // namespace tests
