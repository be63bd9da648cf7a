/*
 * Runs particle effects, lines and trails for measured times, then counts live particles or looks
 * at the colour of single points on the screen. The effects come from prefabs or from short scene
 * texts, and the expected numbers follow from rates, lifetimes, widths and speeds.
 */
#include "platform/core/random.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/screenshot.h"
#include "platform/render/trail_renderer.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

class ParticlesTest : public GameTest {
 protected:
  // Whether anything red is drawn at a point of the world.
  static bool IsRed(Vec2 point) {
    // The point goes through the main camera, so a test that calls this has to add a camera first.
    const Vec2 screen = Camera::Main()->WorldToScreen(point);
    const Pixel pixel = TakeScreenshot().At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return pixel.r > 200 && pixel.g < 60;
  }
};

TEST_F(ParticlesTest, AOneShotRemovesItselfAndLeavesTheGamesRandomNumbersAlone) {
  // The same seed is set twice: once to learn the next value, and once so that the effects run
  // before that value is drawn. Had they used the game's generator, the last check would get a
  // later number.
  Random::Seed(5);
  const float expected = Random::Value();
  Random::Seed(5);
  const Ref<Object> once = Instantiate(Prefab("effects/stars"));
  const Ref<Object> endless = Instantiate(Prefab("effects/steam"));
  Seconds(0.5f);
  EXPECT_TRUE(once);
  Seconds(3);
  EXPECT_FALSE(once);
  EXPECT_TRUE(endless);
  EXPECT_EQ(Random::Value(), expected);
}

TEST_F(ParticlesTest, AKeptEffectPlaysAgainWhenActivated) {
  const Ref<Object> kept = Add("/Kept: {prefab: effects/drops, ParticleEffect: {keep: true}}");
  Seconds(2);
  // The effect is over, but its object has stayed, so switching it off and on can start it again.
  EXPECT_EQ(kept->Get<ParticleEmitter>()->ParticleCount(), 0);
  kept->SetActive(false);
  kept->SetActive(true);
  Frames(2);
  EXPECT_GT(kept->Get<ParticleEmitter>()->ParticleCount(), 0);
}

TEST_F(ParticlesTest, LiveParticlesFinishWhenEmissionStops) {
  const auto emitter =
      Add("/Rain: {ParticleEmitter: {sprites: [effects/dot], rate: 30, loop: true}}")->Get<ParticleEmitter>();
  Seconds(3);
  // Thirty a second with about 30 alive means that each lives for one second. Half a second after
  // the stop 15 are left, and after 1.1 seconds none.
  EXPECT_NEAR(emitter->ParticleCount(), 30, 1);
  emitter->SetEmission(false);
  Seconds(0.5f);
  EXPECT_NEAR(emitter->ParticleCount(), 15, 1);
  Seconds(0.6f);
  EXPECT_EQ(emitter->ParticleCount(), 0);
  emitter->SetEmission(true);
  Seconds(0.5f);
  EXPECT_NEAR(emitter->ParticleCount(), 15, 1);
}

TEST_F(ParticlesTest, ParticlesTakeTheEffectsColourAndScaleAndStayBehindAMovedEmitter) {
  Add("/Camera: {Camera: {}}");
  const Ref<Object> shot = Add(R"(/Shot: {scale: 2, ParticleEffect: red,
      ParticleEmitter: {sprites: [effects/dot], burst: 1, life: 9, speed: 1, direction: 0, spread: 0}})");
  // The burst has to leave at the origin before the emitter moves away.
  Frames(1);
  shot->SetY(2);
  Seconds(1);
  // Speed 1 at scale 2 carries the particle 2 units in a second, still at the old height. A point
  // 0.18 above its centre is red only if the dot is drawn larger too.
  EXPECT_TRUE(IsRed({2, 0.18f}));
}

TEST_F(ParticlesTest, ALineKeepsItsWidthRoundACornerAndATrailFades) {
  Add("/Camera: {Camera: {}}");
  // The doubled point makes a segment of no length, which must not break the corner. With a half
  // width of 0.2, the point 0.17 from the corner is covered and the one 0.25 away is not, so the
  // join is round. The last check finds the cap 0.15 before the start.
  Add("/Line: {at: [0, -2], LineRenderer: {points: [[0, 0], [1, 0], [1, 0], [1, 1]], width: .4, color: red}}");
  EXPECT_TRUE(IsRed({1.12f, -2.12f}));
  EXPECT_FALSE(IsRed({1.18f, -2.18f}));
  EXPECT_TRUE(IsRed({-0.15f, -2}));

  const auto trail = Add("/Comet: {TrailRenderer: {time: 1, width: .2, color: red}}")->Get<TrailRenderer>();
  // Lets the trail record its start before the jump, so that a stretch from 0 to 2 is drawn.
  Frames(1);
  trail->SetX(2);
  Seconds(0.5f);
  EXPECT_TRUE(IsRed({1, 0}));
  Seconds(0.6f);
  EXPECT_FALSE(IsRed({1, 0}));
}

}  // namespace
}  // namespace tests
