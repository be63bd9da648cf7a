/*
 * Paints on a scratch picture with a driven finger and checks what it shows, how much counts as
 * erased and how often its callbacks come. Prepare builds the picture and starts it; Press arms
 * the touch before it puts the finger down, and Stroke drags right across the picture. A pixel is
 * a hundredth of a unit and its y runs downwards, so a stroke at 340 paints round y = 0.2 in the
 * shot.
 */
#include "game/common/scratch.h"

#include "module/input/input_manager.h"
#include "tests/support/picture_test.h"

namespace tests {
namespace {

using Game::Wardling::Scripts::Common::Scratch;

// The picture covers the window's pixels from (640, 260) to (740, 360).
class Scratching : public PictureTest {
 protected:
  void Prepare(const std::string& fields = "", const std::string& picture = "render/flag") {
    scratch = Add(Format(R"(
/Scratch:
  Scratch: {sketchTexture: {1}, brushTexture: render/disc, brushRadius: 20, {0}}
  /Sketch: {SpriteRenderer: {}, SpriteMask: {}}
  /Foam: {active: false}
  /Tip: {}
  /Healed: {SpriteRenderer: {alpha: 0}}
  /Wound: {SpriteRenderer: {}})",
                         fields, picture))
                  ->Get<Scratch>();
    scratch->PlaySound.Add(scratch->Then([this] { ++stamps; }));
    scratch->onPaintComplete.Add(scratch->Then([this] { ++completions; }));
    scratch->SketchInit();
    scratch->SketchStart();
  }

  void Press(Vec2 point) {
    // Has to come first: a finger that goes down unarmed paints nothing.
    scratch->isTouchReady = true;
    driver->Down(point);
  }

  void Stroke(float y) {
    Press({625, y});
    driver->Move({756, y});
    driver->Up();
  }

  Ref<Scratch> scratch;
  int stamps = 0;
  int completions = 0;
};

TEST_F(Scratching, AStrokeUncoversWhereItWentAndCountsEachPixelOnce) {
  Prepare("brushParticle: Foam");
  Press({690, 340});
  driver->Move({695, 340});
  driver->Up();
  EXPECT_EQ(scratch->EraseProgress(), 0);

  Stroke(340);
  EXPECT_EQ(stamps, 11);
  const float progress = scratch->EraseProgress();
  // A brush of radius 20 covers the rows from 320 to 360, 40 of the 100.
  EXPECT_NEAR(progress, 0.4, 0.02);
  Shoot();
  EXPECT_EQ(At(0.5f, 0.2f), kRed);
  EXPECT_EQ(At(0.5f, 0.8f), kBlack);

  Press({625, 340});
  driver->Move({690, 340});
  EXPECT_TRUE(Find("Scratch/Foam")->IsActive());
  driver->Move({900, 340});
  EXPECT_FALSE(Find("Scratch/Foam")->IsActive());
  EXPECT_NEAR(scratch->EraseProgress(), progress, 0.005);
}

TEST_F(Scratching, CompletesOnceAndFadesItsImages) {
  Prepare("fadeInSuccessImgList: [Healed], fadeOutSuccessImgList: [Wound]");
  Stroke(340);
  Stroke(310);
  EXPECT_EQ(completions, 0);
  // The first two strokes cover rows 290 to 360, about 0.7. This one adds 260 to 300, and the next
  // must not complete the picture a second time.
  Stroke(280);
  Stroke(270);
  EXPECT_EQ(completions, 1);
  Seconds(0.4f);
  EXPECT_EQ(Find<Renderer>("Scratch/Wound")->Alpha(), 1);
  Seconds(0.8f);
  EXPECT_EQ(Find<Renderer>("Scratch/Healed")->Alpha(), 1);
  EXPECT_EQ(Find<Renderer>("Scratch/Wound")->Alpha(), 0);
}

TEST_F(Scratching, AToolsTipRubsThePictureAway) {
  Prepare("isScratch: false, brushPosition: Tip, eraseCompleteProgress: 0.3");
  Find("Scratch/Tip")->SetPosition({0, 0.8f});
  // The finger is nowhere near the picture: it only starts the stroke, and the paint goes where
  // Tip is.
  Press({10, 10});
  Find("Scratch/Tip")->SetPosition({0.3f, 0.8f});
  Frames(1);
  Shoot();
  EXPECT_EQ(At(0.2f, 0.8f), kBlack);
  EXPECT_EQ(At(0.8f, 0.8f), kBlue);

  Find("Scratch/Tip")->SetPosition({1, 0.8f});
  Seconds(0.6f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Find<Renderer>("Scratch/Sketch")->Alpha(), 0);
}

TEST_F(Scratching, OnlyAnArmedStrokePaints) {
  Prepare();
  Press({625, 340});
  // Switching touch off drops the arming, so the next finger, which goes down without Press,
  // paints nothing.
  scratch->SetTouchEnable(false);
  driver->Up();
  scratch->SetTouchEnable(true);
  driver->Down({700, 340});
  driver->Move({740, 340});
  driver->Up();

  // Pause belongs to the shared input manager, so it is set back below; the touch that began under
  // it stays without effect to its end.
  Game::InputManager::Instance().Pause = true;
  Press({625, 340});
  Game::InputManager::Instance().Pause = false;
  driver->Move({700, 340});
  driver->Move({740, 340});
  EXPECT_EQ(stamps, 0);
}

TEST_F(Scratching, WhatIsPaintedCanMaskOtherSprites) {
  Prepare();
  Add("/Cream: {scale: 4, SpriteRenderer: {sprite: render/square, mask: Inside}}");
  scratch->SetMask();
  Stroke(340);
  Shoot();
  EXPECT_EQ(At(0.5f, 0.2f), kWhite);
  EXPECT_EQ(At(0.5f, 0.8f), kBlack);
}

TEST_F(Scratching, APictureWithNothingToPaintIsComplete) {
  Prepare("", "render/nothing");
  Stroke(360);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tests
