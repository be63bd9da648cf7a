/*
 * Presses buttons with finger and back key and compares the order of their callbacks. AddButton
 * hooks press, release and completion up to one string, and Heard hands that over and empties it,
 * so each check sees just what came since the last one. The last test taps links in a text.
 */
#include "module/core/custom_ui_button.h"
#include "module/core/tmpro_hyper_link.h"
#include "platform/ui/image.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using Tarvo::Module::Core::CustomUIButton;
using Tarvo::Module::Core::TMProHyperLink;

constexpr Vec2 kMiddle{640, 360};

class ButtonTest : public GameTest {
 protected:
  Ref<CustomUIButton> AddButton(const std::string& name, const std::string& more = "") {
    Add(Format("/{0}: {Canvas: , /Button: {Widget: [200], Image: , BackKey: , CustomUIButton: {" + more + "}}}", name));
    const Ref<CustomUIButton> button = Find<CustomUIButton>(name + "/Button");
    button->onPress.Add(button->Then([this] { heard += "press "; }));
    button->onRelease.Add(button->Then([this] { heard += "release "; }));
    button->onComplete.Add(button->Then([this, name] { heard += name + " "; }));
    return button;
  }

  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
};

TEST_F(ButtonTest, IgnoresASecondPressWithinASecond) {
  AddButton("A");
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "press release A ");
  EXPECT_TRUE(Scenes::Root().TryFind("CustomUI Button Instance SoundSource"));
  Seconds(0.5f);
  Tap(kMiddle);
  // 0.5 s after the first press this one is refused: the release is still told, but there is no
  // press and no completion. At 1.1 s a press counts again.
  EXPECT_EQ(Heard(), "release ");
  Seconds(0.6f);
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "press release A ");
  Seconds(3);
  EXPECT_FALSE(Scenes::Root().TryFind("CustomUI Button Instance SoundSource"));
}

TEST_F(ButtonTest, ShrinksWhilePressedAndGrowsBackWithoutCompletingWhenTheFingerLeaves) {
  const Ref<Widget> widget = Widget::Of(AddButton("A"));
  driver->Down(kMiddle);
  Seconds(0.4f);
  // Pressed, it is 0.8 of its size: 200 becomes 160.
  EXPECT_FLOAT_EQ(widget->Width(), 160);
  driver->Move({50, 50});
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(widget->Width(), 200);
  driver->Up();
  // The release came when the finger left; lifting it elsewhere adds nothing.
  EXPECT_EQ(Heard(), "press release ");
}

TEST_F(ButtonTest, ScalesAboutItsCentreAndGetsItsPivotBack) {
  const Ref<Widget> widget = Widget::Of(AddButton("A", "isBasedScale: true"));
  widget->SetPivot({0, 0});
  const Rect resting = widget->WorldRect();
  // With its pivot in the lower left corner the button lies up and right of the middle, so the
  // touch goes 5 pixels in.
  driver->Down(kMiddle + Vec2(5, -5));
  Seconds(0.4f);
  EXPECT_LT(Distance(widget->WorldRect().Center(), resting.Center()), 1e-4f);
  EXPECT_FLOAT_EQ(widget->Scale().x, 0.8f);
  driver->Up();
  Seconds(0.4f);
  EXPECT_EQ(Heard(), "press release A ");
  EXPECT_EQ(widget->Pivot(), Vec2(0, 0));
  EXPECT_EQ(widget->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(ButtonTest, AOnceButtonCompletesOnceForEachEnablingAndTheBackKeyIgnoresInteractability) {
  const Ref<CustomUIButton> button = AddButton("A", "once: true, Interactouble: false");
  Tap(kMiddle);
  driver->Back();
  driver->Back();
  // The tap does nothing as the button isn't interactable; the first back key completes it and the
  // second finds it used up.
  EXPECT_EQ(Heard(), "A ");
  button->SetActive(false);
  button->SetActive(true);
  driver->Back();
  EXPECT_EQ(Heard(), "A ");
}

TEST_F(ButtonTest, OnePressOfTheBackKeyCompletesOnlyTheNewestButton) {
  const Ref<CustomUIButton> popup = AddButton("Popup");
  AddButton("Scene");
  Frames(1);
  // Off and on again makes the popup the newest, although it was added first.
  popup->SetActive(false);
  popup->SetActive(true);
  // Hides the popup within the key press, which must not then pass on to Scene.
  popup->onComplete.Add(popup->Then(&Node::SetActive, false));
  driver->Back();
  EXPECT_EQ(Heard(), "Popup ");
  driver->Back();
  EXPECT_EQ(Heard(), "Scene ");
}

TEST_F(ButtonTest, ATapOpensTheLinkUnderItAndNoOther) {
  Add("/Canvas: {Canvas: , /Text: {Label: , TMProHyperLink: }}");
  Find<TMProHyperLink>("Canvas/Text")
      ->SetMessage("<link=\"https://a.example/\">Terms</link> and also the <link=https://b.example/>Rules</link>");
  // 20 pixels in from the right end, within the second link; the middle falls on the plain words
  // between.
  const float reach = Find<Widget>("Canvas/Text")->Width() / 2 - 20;
  const auto opened = [this] { return testing::PrintToString(Seen("plugin", "args")); };
  Tap(kMiddle);
  EXPECT_THAT(opened(), testing::Not(testing::HasSubstr(".example")));
  Tap(kMiddle + Vec2(reach, 0));
  EXPECT_THAT(opened(), testing::HasSubstr("https://b.example/"));
  EXPECT_THAT(opened(), testing::Not(testing::HasSubstr("a.example")));
}

}  // namespace
}  // namespace tests
