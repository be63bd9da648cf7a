/*
 * Works UI controls with simulated touches, mouse input and typing, then checks the state or the
 * events that follow. AddControl puts one node in the middle of a new canvas and runs a frame
 * before it hands back the component. The tests act through the shared driver, by position or by
 * node path, and read the result from the component or from what Driver::Look reports. The point
 * {50, 50} serves as empty space, where a press drops focus or folds a list.
 */
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using drive::Driver;

constexpr Vec2 kMiddle{640, 360};

class Recorder : public PointerHandler {
 public:
  std::string heard;

  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
};

class ControlsTest : public GameTest {
 protected:
  // A body that already brings the component, such as one with Slider settings, keeps it; one
  // without it, as for Recorder, gets it added.
  template <class T>
  Ref<T> AddControl(const std::string& body) {
    Add("/Canvas: {Canvas: , /It: {" + body + "}}");
    Frames(1);
    return Find("Canvas/It")->GetOrAdd<T>();
  }

  void Drag(Vec2 from, Vec2 to) {
    driver->Down(from);
    driver->Move(Lerp(from, to, 0.5f));
    driver->Move(to);
    Seconds(1);
    driver->Up();
  }
};

TEST_F(ControlsTest, EventsComeInOrderAndUpGoesToWhoeverGotDown) {
  // The image is on a child and the recorder on its parent, so events must climb from the node
  // that was hit.
  const Ref<Recorder> recorder = AddControl<Recorder>("/Picture: {Widget: [200], Image: }");
  Tap(kMiddle);
  EXPECT_EQ(std::exchange(recorder->heard, ""), "enter down up click exit ");
  // The picture spans 540 to 740 across, so the finger has already left it at the midpoint, x 345.
  // A release elsewhere gives an up but no click.
  Drag(kMiddle, {50, 50});
  EXPECT_EQ(std::exchange(recorder->heard, ""), "enter down exit up ");
  Drag({50, 50}, kMiddle);
  EXPECT_EQ(std::exchange(recorder->heard, ""), "enter exit ");

  // No Up is sent here: the pause itself must end the press, without a click.
  driver->Down(kMiddle);
  driver->SetPaused(true);
  driver->SetPaused(false);
  Frames(2);
  EXPECT_EQ(recorder->heard, "enter down exit up ");
}

TEST_F(ControlsTest, TheMouseClicksEvenWithinOneFrameAndTheButtonMayDestroyItself) {
  const Ref<Button> button = AddControl<Button>("Widget: [200], Image: ");
  button->onClick.Add(button->Then(&Node::Destroy));
  // Both halves of the click are fed before a frame runs, so a button state sampled once per frame
  // would miss it.
  InputFeed::MouseButton(true, kMiddle);
  InputFeed::MouseButton(false, kMiddle);
  Frames(3);
  EXPECT_FALSE(button);
}

TEST_F(ControlsTest, AToggleIsReportedTouchableOnlyWhileAPressWouldReachIt) {
  const Ref<Toggle> toggle = AddControl<Toggle>("prefab: ui/toggle");
  Tap("Canvas/It");
  EXPECT_TRUE(toggle->IsOn() && toggle->Find("Mark")->IsActive());

  toggle->SetInteractable(false);
  Tap(kMiddle);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_FALSE(Driver::Look("Canvas/It")->touch);

  toggle->SetInteractable(true);
  Add("/Cover: {Canvas: {order: 1}, /Block: {Widget: {anchor: Fill}, Image: }}");
  EXPECT_FALSE(Driver::Look("Canvas/It")->touch);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  const Ref<Slider> slider = AddControl<Slider>("prefab: ui/slider, Slider: {max: 10}");
  Tap(kMiddle);
  EXPECT_NEAR(slider->Value(), 5, 0.05f);
  EXPECT_NEAR(Find<Widget>("Canvas/It/Fill Area/Fill")->Width(), Find<Widget>("Canvas/It/Fill Area")->Width() / 2, 2);
  // The finger ends far to the right of the slider and off its height; the value must stop at
  // exactly max.
  Drag(kMiddle, {1270, 100});
  EXPECT_EQ(slider->Value(), 10);
}

TEST_F(ControlsTest, ADropdownPicksAnOptionAndFoldsAtAPressElsewhere) {
  const Ref<Dropdown> dropdown = AddControl<Dropdown>("prefab: ui/dropdown, Dropdown: {options: [Red, Green]}");
  Tap("Canvas/It");
  Tap("Canvas/It/List/Green");
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(Driver::Look("Canvas/It/Text")->text, "Green");
  Tap("Canvas/It");
  Tap(Vec2(50, 50));
  EXPECT_FALSE(Driver::Look("Canvas/It/List"));
}

TEST_F(ControlsTest, AnInputFieldTakesCharactersUpToItsLimitWhileFocused) {
  const Ref<InputField> field = AddControl<InputField>("prefab: ui/input_field, InputField: {limit: 5}");
  driver->Type("early");
  Tap("Canvas/It");
  // The backspace removes the second character and the line break is dropped. The three characters
  // of the tag and the accented letter then make five, so "xtra" no longer fits. The limit counts
  // characters, not UTF-8 bytes, of which the result has eight.
  driver->Type("한글\b\n<b>éxtra");
  Tap(Vec2(50, 50));
  driver->Type("\b");
  EXPECT_EQ(field->Text(), "한<b>é");
  EXPECT_EQ(Driver::Look("Canvas/It/Text")->text, "한<b>é");
  EXPECT_FALSE(Driver::Look("Canvas/It/Placeholder"));
}

TEST_F(ControlsTest, NestedScrollViewsShareDragsByDirectionAndCancelThePress) {
  const Ref<ScrollView> page = AddControl<ScrollView>(R"(prefab: ui/scroll_view, /Content: {
    /Strip: {Widget: [[600, 1000]], ScrollView: {content: Banner, horizontal: true, vertical: false, endless: true},
             /Banner: {Widget: [[600, 1000]], Image: }}})");
  const Ref<Recorder> banner = Find("Canvas/It/Content/Strip/Banner")->Add<Recorder>();
  // The finger is still over the banner at the end, so the exit comes from the strip taking over
  // the drag.
  Drag(kMiddle, kMiddle + Vec2(100, 10));
  EXPECT_EQ(banner->heard, "enter down exit up ");
  EXPECT_NEAR(banner->LocalPosition().x, 100, 0.1f);
  EXPECT_EQ(page->NormalizedPosition().y, 1);

  Drag(kMiddle, kMiddle + Vec2(10, -150));
  EXPECT_NEAR(page->Content()->AnchoredPosition().y, 150, 0.1f);
  // With the far end at 600, 0.1 puts the content at 540. Another 150 would make 690, but it must
  // come to rest at 600.
  page->SetNormalizedPosition({0, 0.1f});
  Drag(kMiddle, kMiddle + Vec2(0, -150));
  EXPECT_NEAR(page->Content()->AnchoredPosition().y, 600, 0.1f);
}

}  // namespace
}  // namespace tests
