/*
 * Resizes the screen and checks that world size, cameras, an anchored sprite and the canvas scale
 * all follow from the one resolution manager. Two frames pass after each resize, so the components
 * have taken up the new size before they are read.
 */
#include "module/resolution/resolution_manager.h"
#include "module/resolution/sprite_adjustment.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using namespace Tarvo::Module::Resolution;

MATCHER_P2(IsAbout, x, y, "") { return Distance(arg, Vec2(x, y)) < 1e-2f; }

using ResolutionTest = GameTest;

TEST_F(ResolutionTest, TheDesignAreaIsVisibleOnEveryScreenAndAnchorsFollow) {
  const auto camera = Add(R"(
/Camera: {Camera: , CameraAutoAspect: }
/Back: {Camera: {layer: Background}, BackgroundCameraAutoSize: }
/Corner: {BoxCollider: [[2, 1]], SpriteAdjustment: {ePreset: TopRight, offset: [0, -1]}}
/Canvas: {Canvas: , CanvasScalerMatch: })")
                          ->Get<Camera>();
  // The visible half size starts at 6.4 by 3.6 and grows along one axis, up to 7.8 or 4.8. At
  // 2400x1080 a full fit would need a half width of 8, so it stops at 7.8 and uses 2340 pixels; at
  // 1280x1024, 5.12 is cut to 4.8 and 960 pixels.
  const struct {
    int width, height;
    Vec2 half, pixels;
    float match;
  } cases[] = {
      {2400, 1080, {7.8f, 3.6f}, {2340, 1080}, 1}, {1280, 720, {6.4f, 3.6f}, {1280, 720}, 1},
      {2048, 1536, {6.4f, 4.8f}, {2048, 1536}, 0}, {1280, 1024, {6.4f, 4.8f}, {1280, 960}, 0},
      {1280, 800, {6.4f, 4}, {1280, 800}, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.height);
    Screen::Resize(test.width, test.height);
    Frames(2);
    EXPECT_THAT(ResolutionManager::Instance().GameRealSize(), IsAbout(test.half.x, test.half.y));
    EXPECT_THAT(ResolutionManager::Instance().GameRealResolution(), IsAbout(test.pixels.x, test.pixels.y));
    EXPECT_THAT(camera->WorldRect().max, IsAbout(test.half.x, test.half.y));
    EXPECT_THAT(camera->PixelRect().Center(), IsAbout(test.width / 2, test.height / 2));
    EXPECT_EQ(Find<Camera>("Back")->OrthographicSize(), camera->OrthographicSize());
    // The 2 by 1 collider touches the corner with its edges, so its centre lies 1 and 0.5 inside,
    // and the offset lowers it by 1 more: (6.8, 2.1) on the first screen.
    EXPECT_THAT(Find("Corner")->Position().XY(), IsAbout(test.half.x - 1, test.half.y - 1.5f));
    EXPECT_EQ(Find<Canvas>("Canvas")->Match(), test.match);
  }
}

TEST_F(ResolutionTest, AnUnchangedOrEmptyScreenChangesNothing) {
  Add("/Camera: {Camera: , CameraAutoAspect: }");
  Owner listener;
  ResolutionManager::Instance().OnChangedResolution.Add(listener.Then([] { ADD_FAILURE(); }));
  Frames(2);
  // A screen of no size must neither raise the event nor replace the last good size.
  Screen::Resize(0, 0);
  Frames(2);
  EXPECT_THAT(ResolutionManager::Instance().GameRealSize(), IsAbout(6.4f, 3.6f));
}

}  // namespace
}  // namespace tests
