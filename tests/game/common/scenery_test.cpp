// Alpha masks, endless backgrounds, effect scalers and hoses.
#include "game/common/background_scroller.h"
#include "game/common/background_scroller_1.h"
#include "game/common/hose_line_1.h"
#include "game/common/masking.h"
#include "game/common/particle_scaler.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "tests/support/picture_test.h"

namespace tests {
namespace {

using namespace Game::Wardling::Scripts::Common;

class Scenery : public PictureTest {
 protected:
  // Two copies, 20 units wide, at 2 units a second.
  template <class Scroller>
  Ref<Scroller> StartScroller() {
    const Ref<Scroller> scroller = Add(Format(R"(
/Back:
  {0}: [A, B, 2]
  /A: {scale: 20, SpriteRenderer: render/tile}
  /B: {at: [20, 0], scale: 20, SpriteRenderer: render/tile})",
                                              TypeName<Scroller>()))
                                       ->template Get<Scroller>();
    // The time scale multiplies the speed: 2 units a second times 2 makes 4, and the distances in
    // the tests follow from that.
    scroller->SetTimeScale(2);
    scroller->RunStart();
    return scroller;
  }

  static float X(std::string_view path) { return Find(path)->Position().x; }
};

// At scale 2 the disc reaches 1 from its middle: (0.9, 0) lies within, (0.9, 0.9) is 1.27 away and
// is cut off. Plain lacks the AlphaMask material, so it stays red.
TEST_F(Scenery, AnAlphaMaskClipsItsMaskableNeighboursAndFollowsItsObject) {
  Add(R"(
/Cut:
  /Masking: {scale: 2, Masking: render/disc}
  /Skin: {scale: 9, SpriteRenderer: {sprite: render/tile, material: AlphaMask}}
  /Plain: {at: [-3, 0], SpriteRenderer: [render/tile, 1, "#ff0000"]})");
  const auto mask = Find<Alpha_Mask::Scripts::Masking>("Cut/Masking");
  // A frame must pass before the shot for a change of the mask to show; a bare At reads the last
  // shot again.
  const auto look = [&](float x, float y) { return Frames(1), Shoot(), At(x, y); };
  EXPECT_EQ(look(0.9f, 0), kWhite);
  EXPECT_EQ(At(0.9f, 0.9f), kBlack);
  EXPECT_EQ(At(2, 0), kBlack);
  EXPECT_EQ(At(-3, 0), kRed);
  mask->SetX(2);
  EXPECT_EQ(look(2, 0), kWhite);
  mask->SetScale(0);
  EXPECT_EQ(look(2, 0), kBlack);
  mask->SetMaskingEnabled(false);
  EXPECT_EQ(look(0, 3), kWhite);
}

TEST_F(Scenery, AnImageTakesAFixedAlphaMask) {
  Add(R"(
/Canvas:
  Canvas: {}
  /Photo:
    Widget: {size: [400, 400]}
    Image: {sprite: render/tile, material: AlphaMask}
    InspectorMaterialModifier: [render/disc, [[1, 0], [0, 1], [0, 0]]])");
  Frames(1);
  Shoot();
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_EQ(At(0.45f, 0.45f), kBlack);
}

TEST_F(Scenery, TheLeftCopyHopsRightAndAChangeOfSpeedOpensNoGap) {
  const auto scroller = StartScroller<BackgroundScroller>();
  Seconds(2.5f);
  EXPECT_NEAR(X("Back/A"), -10, 0.1);
  EXPECT_NEAR(scroller->updatePosx, 4.0 / 60, 0.001);
  scroller->SetSpeed(0);
  Seconds(1);
  EXPECT_NEAR(X("Back/A"), -10, 0.1);
  // Speed 5 now makes 10 units a second, so B goes from 10 to -5 in 1.5 s. A would be at -25 but
  // has hopped two widths to 15, again 20 from B.
  scroller->SetSpeed(5);
  Seconds(1.5f);
  EXPECT_NEAR(X("Back/B"), -5, 0.3);
  EXPECT_NEAR(X("Back/A") - X("Back/B"), 20, 0.001);
  scroller->TogglePause();
  Seconds(1);
  EXPECT_NEAR(X("Back/B"), -5, 0.3);
}

TEST_F(Scenery, LoopingCopiesSnapBackToWhereTheyBegan) {
  const auto scroller = StartScroller<BackgroundScroller_1>();
  // 24 units are one width of 20 and 4 more, so both copies have snapped back once and moved on by
  // 4.
  Seconds(6);
  EXPECT_NEAR(X("Back/A"), -4, 0.1);
  EXPECT_NEAR(X("Back/B"), 16, 0.1);
  scroller->SetSpeed(1);
  scroller->Pause();
  Seconds(1);
  EXPECT_EQ(X("Back/B"), 20);
}

TEST_F(Scenery, ACloudComesRoundAgain) {
  Add("/Cloud: {SpriteRenderer: {}, MoveCloud: render}\n/Still: {SpriteRenderer: {}, MoveCloud: [render, 0]}");
  // The cloud drifts left 8.4 units in 42 s, 0.2 a second. A second later it would be at -8.6, but
  // it has already come round to the right side.
  Seconds(42);
  EXPECT_NEAR(X("Cloud"), -8.4, 0.02);
  Seconds(1);
  EXPECT_NEAR(X("Cloud"), 8.4, 0.02);
  EXPECT_THAT(Find<SpriteRenderer>("Cloud")->GetSprite().Name(), testing::StartsWith("render/cloud_"));
  EXPECT_EQ(X("Still"), 0);
}

TEST_F(Scenery, AnEffectIsSortedScaledAndRemovedUnlessItLoops) {
  const auto once = Add("/Once: {ParticleScaler: {}, /Dust: {ParticleEmitter: {duration: 1, life: 0.5}}}");
  const auto empty = Add("/Empty: {ParticleScaler: {}}");
  const auto looping = Add(R"(/Looping: {ParticleScaler: {}, ParticleTrailScaler: 3,
      /Dust: {ParticleEmitter: {loop: true}}, /Tail: {active: false, TrailRenderer: {}}})");
  once->Get<ParticleScaler>()->ParticleScaleChange(2);
  // The last particle may be born at 1 s and lives 0.5 s, so the effect must still be there at 1.4
  // s and gone at 1.6 s. The one without an emitter goes sooner.
  Seconds(1.4f);
  EXPECT_FALSE(empty);
  EXPECT_EQ(Find<Renderer>("Once/Dust")->Order(), 990);
  EXPECT_EQ(Find("Once/Dust")->Scale(), Vec2(2, 2));
  Seconds(0.2f);
  EXPECT_FALSE(once);
  EXPECT_EQ(looping->Find<TrailRenderer>("Tail")->WidthMultiplier(), 3);
}

TEST_F(Scenery, HosesJoinTheirEnds) {
  Add(R"(
/From: {at: [1, 1]}
/To: {at: [5, 1]}
/Wavy: {LineRenderer: {}, HoseLine: [../From, ../To, 4]}
/Sagging: {LineRenderer: {}, HoseLine_1: [../From, ../To]})");
  Frames(1);
  const std::vector<Vec2>& wavy = Find<LineRenderer>("Wavy")->Points();
  EXPECT_LT(Distance(wavy.at(1), Vec2(2, 1.5f)), 1e-4);
  EXPECT_LT(Distance(wavy.at(3), Vec2(4, 0.5f)), 1e-4);
  const std::vector<Vec2>& sagging = Find<LineRenderer>("Sagging")->Points();
  ASSERT_EQ(sagging.size(), 61);
  // Point 30 of 61 is the middle, where an inner control point of a cubic Bezier curve weighs 3/8;
  // here it hangs 0.5 low.
  EXPECT_LT(Distance(sagging[30], Vec2(3, 1 - 0.5f * 3 / 8)), 1e-4);

  const auto hose = Find<HoseLine_1>("Sagging");
  hose->segments = 0;
  hose->straightLength = 0;
  Frames(1);
  EXPECT_THAT(sagging, testing::ElementsAre(Vec2(1, 1), Vec2(5, 1)));
}

TEST_F(Scenery, ALineBecomesTheTopOfACollider) {
  const auto track = Add("/Track: {LineRenderer: {points: [[0, 0], [1, 1], [2, 1], [3, 0]]}, LineToEdgeCollider: {}}");
  Frames(1);
  const std::vector<Vec2>& path = track->Get<PolygonCollider>()->points;
  ASSERT_EQ(path.size(), 64);
  // Index 0 is a bottom corner, so 31 is the middle of the 61 curve points. A Catmull-Rom curve
  // gives (9 * 1 + 9 * 1) / 16 = 1.125 there, higher than the points beside it.
  EXPECT_EQ(path[31], Vec2(1.5f, 1.125f));

  track->Get<LineRenderer>()->SetPoints({{0, 0}, {1, 1}, {2, 3}});
  Frames(1);
  // Three points are not smoothed. The right end is carried on level to x = 4, and the corners lie
  // 2 units outside the line at a height of -10.
  EXPECT_THAT(path, testing::ElementsAre(Vec2(-2, -10), Vec2(0, 0), Vec2(1, 1), Vec2(2, 3), Vec2(4, 3), Vec2(4, -10)));
}

}  // namespace
}  // namespace tests
