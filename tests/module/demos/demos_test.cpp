/*
 * Plays through four sample scenes as a user would and checks what they show. Each case opens its
 * scene by name, presses objects by path or by screen position, and then reads the live objects,
 * the sound state or the log. Animations and sounds move on only through Seconds, so the waits are
 * part of what is checked.
 */
#include "module/sound/sound.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"
#include "tests/support/game_test.h"

namespace Tarvo::Module {
namespace {

using DemoTest = tests::GameTest;

TEST_F(DemoTest, TheBackKeyClosesTheNewestPopup) {
  const auto isOpen = [](int popup) { return Find(Format("Sample/Canvas/Popup {0}", popup))->IsActive(); };
  Open("BackKeySampleScene");
  Tap("Sample/Canvas/Open 3");
  Tap("Sample/Canvas/Open 1");
  EXPECT_TRUE(isOpen(1) && !isOpen(2) && isOpen(3));
  // Popup 1 was opened after popup 3, so Back has to follow the order of opening, not the numbers,
  // and leave 3 open.
  driver->Back();
  EXPECT_TRUE(!isOpen(1) && isOpen(3));
  Tap("Sample/Canvas/Popup 3/Close");
  EXPECT_FALSE(isOpen(3));
}

TEST_F(DemoTest, ADraggedBoxStopsAtTheBoundary) {
  Open("InputSampleScene");
  const auto box = Find<SpriteRenderer>("Sample/Rect");
  driver->Down({440, 360});
  EXPECT_EQ(box->GetColor(), (Color{0, 1, 0, 1}));
  driver->Move({10, 360});
  driver->Up();
  EXPECT_FLOAT_EQ(box->Position().x, -4);
  EXPECT_EQ(box->GetColor(), (Color{0, 0, 1, 1}));
  EXPECT_THAT(Seen("log", "text"), testing::IsSupersetOf({"Drag. : Rect", "Release. IsEnter : false"}));
}

TEST_F(DemoTest, EachColumnPlaysAndStopsItsSound) {
  Open("SoundSampleScene");
  for (const auto& [column, key] : {std::pair{"Music", "sample_music"},
                                    {"Narration", "sample_narration"},
                                    {"Effect", "sample_effect"},
                                    {"UI", "sample_ui"}}) {
    Tap(Format("Sample/Canvas/{0}/Play", column));
    Tap(Format("Sample/Canvas/{0}/Pause", column));
    Seconds(8);
    // IsPlaying still holds eight seconds after Pause, so it does not tell a paused sound from an
    // audible one.
    EXPECT_TRUE(Sound::IsPlaying(key)) << key;
    Tap(Format("Sample/Canvas/{0}/Stop", column));
    EXPECT_FALSE(Sound::IsPlaying(key)) << key;
  }
}

TEST_F(DemoTest, AZoomIgnoresASecondPress) {
  Open("ZoomSampleScene");
  const float size = Camera::Main()->OrthographicSize();
  Tap("Sample/Canvas/Zoom");
  Seconds(0.5f);
  // Lands half a second into the zoom. If it restarted or reversed the zoom, the size would not
  // settle at exactly half under the label "Zoom Out".
  Tap({640, 650});
  Seconds(2);
  EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), size / 2);
  EXPECT_EQ(Find<Label>("Sample/Canvas/Zoom/Text")->Text(), "Zoom Out");
  Tap("Sample/Canvas/Zoom");
  Seconds(2);
  EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), size);
}

}  // namespace
}  // namespace Tarvo::Module
