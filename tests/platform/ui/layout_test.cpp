/*
 * Builds small canvases from text and checks where widgets land on screen, how containers and
 * labels size themselves, and which widget a press would reach. Expected rectangles are in pixels
 * with y running upwards, on a screen that starts at 1280 by 720. ExpectOnScreen converts a
 * widget's own rectangle to the screen and compares both corners, so position, size and canvas
 * scale are checked together.
 */
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

class LayoutTest : public GameTest {
 protected:
  static void ExpectOnScreen(std::string_view path, Rect expected) {
    const Ref<Widget> widget = Find<Widget>(path);
    const Rect rect = widget->LocalToScreen().BoundsOf(widget->LocalRect());
    EXPECT_LT(Distance(rect.min, expected.min), 0.1f) << path << " from " << rect.min.x << ", " << rect.min.y;
    EXPECT_LT(Distance(rect.max, expected.max), 0.1f) << path << " to " << rect.max.x << ", " << rect.max.y;
  }
};

TEST_F(LayoutTest, AnchorsHoldThroughResizesCameraMovesAndCopies) {
  Add(R"(
/Camera: {Camera: }
/Canvas:
  Canvas:
  /Corner: {at: [-10, -20], Widget: [[100, 50], TopRight]}
  /Bar: {Widget: {anchor: FillBottom, size: [-80, 30]}})");
  ExpectOnScreen("Canvas/Corner", {{1170, 650}, {1270, 700}});

  Find("Canvas/Corner")->SetLocalX(Find("Canvas/Corner")->LocalPosition().x - 30);
  Instantiate(Find("Canvas/Corner"), Find("Canvas"))->SetName("Copy");
  // Half the width gives a canvas scale of 0.5. The corner, now 40 units from the right edge, ends
  // at 640 - 20 = 620, and the bar is (1280 - 80) / 2 = 600 wide.
  Screen::Resize(640, 480);
  Find<Camera>("Camera")->SetPosition({3, 2});
  Find<Camera>("Camera")->SetOrthographicSize(1.5f);
  Frames(1);
  ExpectOnScreen("Canvas/Corner", {{570, 445}, {620, 470}});
  ExpectOnScreen("Canvas/Copy", {{570, 445}, {620, 470}});
  ExpectOnScreen("Canvas/Bar", {{20, 0}, {620, 15}});
}

TEST_F(LayoutTest, AColumnFollowsItsActiveChildren) {
  Add(R"(
/Canvas:
  Canvas:
  /List:
    Widget: {anchor: TopLeft}
    Column: {spacing: 10, padding: 5}
    /A: {Widget: [[100, 40]]}
    /B: {Widget: [[60, 20]]})");
  // Height is 5 + 40 + 10 + 20 + 5 = 80 and width 100 + 2 * 5 = 110. B is centred across, so it
  // starts at 5 + (100 - 60) / 2 = 25.
  ExpectOnScreen("Canvas/List", {{0, 640}, {110, 720}});
  ExpectOnScreen("Canvas/List/B", {{25, 645}, {85, 665}});
  Find("Canvas/List/A")->SetActive(false);
  Frames(1);
  ExpectOnScreen("Canvas/List/B", {{5, 695}, {65, 715}});
}

TEST_F(LayoutTest, ALabelTakesItsTextsSizeThenWrapsThenShrinks) {
  const Ref<Label> label =
      Add("/Canvas: {Canvas: , /Text: {Label: {text: Hi, maxSize: [300, 100]}}}")->GetInChildren<Label>();
  const Vec2 word = label->GetWidget()->Size();
  EXPECT_LT(word.x, 60);
  label->SetText("Ask a grown-up to help you");
  // The height of "Hi" serves as one line, so this text must wrap onto two.
  EXPECT_NEAR(label->GetWidget()->Height(), 2 * word.y, 1);
  label->SetText("Ask a grown-up to help you, and keep cooling the burn for twenty minutes under running water");
  EXPECT_LE(label->GetWidget()->Width(), 301);
  EXPECT_LE(label->GetWidget()->Height(), 100);
}

TEST_F(LayoutTest, PressesGoByOrderMaskAndTouchability) {
  Add(R"(
/Front:
  Canvas: {order: 2}
  /Mask:
    Widget: [200]
    RectMask: {padding: {right: 100}}
    /Cut: {Widget: [400], Image: }
  /Ghost: {Widget: [400], Image: {touchable: false}}
  /Shrunk: {scale: 0, Widget: [400], Image: }
/Behind: {Canvas: {order: 1}, /Wall: {Widget: [600], Image: {alpha: 0}}})");
  // The mask shows 540 to 640 across, so x 600 reaches Cut, past the untouchable Ghost and the
  // zero-scaled Shrunk. At 680 Cut is masked away and the press falls through to Wall, which
  // counts although its alpha is 0.
  EXPECT_EQ(Widgets::At({600, 360})->Name(), "Cut");
  EXPECT_EQ(Widgets::At({680, 360})->Name(), "Wall");
  EXPECT_FALSE(Widgets::IsOver({100, 360}));
}

}  // namespace
}  // namespace tests
