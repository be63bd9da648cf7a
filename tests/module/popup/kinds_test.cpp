/*
 * Builds the concrete popups through the manager or the factory, presses their buttons and checks
 * layout, callbacks and input limits. Callbacks write words or indexes into the fixture's heard
 * text, which Heard returns for comparison. Layout is measured after a frame has passed where
 * parts were resized or hidden. The gate cases answer the colour question by reading it from the
 * popup, and the last case opens many popups in each language and measures every text.
 */
#include "module/localize/localize_resource_manager.h"
#include "module/popup/affiliate.h"
#include "module/popup/exception.h"
#include "module/popup/image4_button.h"
#include "module/popup/kidslock.h"
#include "module/popup/parentgate.h"
#include "module/popup/review_input.h"
#include "module/popup/review_star.h"
#include "module/popup/setting.h"
#include "tests/module/popup/popup_test.h"

namespace tests {
namespace {

using Tarvo::Module::Localize::LocalizeResourceManager;

// Loads the language pack without waiting for frames and then its text table, which comes from
// that pack. A restart calls for this again, as the last case does for each language.
LocalizeResourceManager& LoadTexts() {
  LocalizeResourceManager& texts = LocalizeResourceManager::Instance();
  texts.LoadBundleAtOnce();
  texts.LoadTextDataFromBundle(LocalizeResourceManager::kGameTextTable);
  return texts;
}

TEST_F(PopupTest, AnExceptionFitsItsPanelRoundItsParts) {
  const auto popup = Popups().CreatePopup(EType::Exception).As<Exception>();
  popup->SetSprite(Sprite(Texture(100, 100)));
  popup->titleText->GetWidget()->SetSizeDelta({300, 40});
  Widget::Of(popup->confirmButton)->SetSizeDelta({200, 80});
  Frames(1);
  EXPECT_EQ(popup->backgroundImage->GetWidget()->Size(), Vec2(560, 424));
  EXPECT_EQ(popup->titleText->GetWidget()->AnchoredPosition().y, -209);
  EXPECT_EQ(Widget::Of(popup->confirmButton)->AnchoredPosition().y, -119);
}

TEST_F(PopupTest, APictureKeepsItsSizeUnlessItIsMissingOrTooLarge) {
  const auto popup = Factory().CreateAffiliateOrNull(Sprite(Texture(300, 200)), "Go", {}).As<Affiliate>();
  const Ref<Widget> picture = popup->affiliateImage->GetWidget();
  // An empty sprite leaves the 300 by 200 of the earlier picture in place, so the button below
  // does not move.
  popup->SetSprite({});
  Frames(1);
  EXPECT_EQ(picture->Size(), Vec2(300, 200));
  EXPECT_EQ(Widget::Of(popup->confirmButton)->AnchoredPosition().y, -122);
  popup->SetSprite(Sprite(Texture(1500, 2000)));
  EXPECT_LT(picture->Height(), 560);
  // A picture that is too large shrinks on both sides alike: 1500 / 2000 = 0.75 is kept.
  EXPECT_FLOAT_EQ(picture->Width() / picture->Height(), 0.75f);
}

TEST_F(PopupTest, TheSettingsShrinkWithoutTheConsentButton) {
  const auto popup = Factory()
                         .CreateSettingOrNull("a", "b", "c", Note("like"), Note("privacy"), Note("consent"))
                         .As<Scripts::Types::Setting>();
  for (const char* button : {"Like", "Privacy", "Gdpr/Button"}) Press(Format("Panel/Buttons/{0}", button));
  EXPECT_EQ(Heard(), "like privacy consent ");
  const float before = popup->backgroundImage->GetWidget()->Height();
  popup->GdprSettingButtonSetActive(false);
  Frames(1);
  EXPECT_LT(popup->backgroundImage->GetWidget()->Height(), before - 100);
}

TEST_F(PopupTest, OnlyThePickedPictureIsMarked) {
  const auto popup = Popups().CreatePopup(EType::Image4Button).As<Image4Button>();
  popup->onClickButton.Add(listener.Then([this](int index) { heard += ToText(index); }));
  Press("Panel/Row/case");
  Press("Panel/Row/drop");
  // The index follows the place in the row: case is 0 and drop is 2. The second pick must also
  // take the mark off the first.
  EXPECT_EQ(Heard(), "02");
  EXPECT_FALSE(popup->imageButtons[0].check->IsActive());
  EXPECT_TRUE(popup->imageButtons[2].check->IsActive());
}

TEST_F(PopupTest, StarsFillUpToThePressedOne) {
  const auto popup = Factory()
                         .CreateReviewStarOrNull("Stars?", listener.Then([this](int index) { heard += ToText(index); }))
                         .As<ReviewStar>();
  EXPECT_EQ(popup->CurSelectedStarIndex(), -1);
  Press("Panel/Stars/Star5");
  Press("Panel/Stars/Star2");
  // Indexes start at 0, so Star5 reports 4 and Star2 reports 1. Picking fewer stars empties the
  // rest: index 1 stays coloured and index 2 does not.
  EXPECT_EQ(Heard(), "41");
  EXPECT_EQ(popup->startButtons[1]->scaleTarget->GetSprite().ShortName(), "star_color");
  EXPECT_EQ(popup->startButtons[2]->scaleTarget->GetSprite().ShortName(), "star_empty");
}

TEST_F(PopupTest, AReviewIsAtMostFiveLinesAnd200CharactersAndNeverBlank) {
  const auto send = listener.Then([this](const Ref<PopupBase>& popup) { heard = popup->inputedText; });
  const auto popup = Factory().CreateReviewInputOrNull("Tell us", "Send", "Here", send).As<ReviewInput>();
  Press("Panel/Input");
  driver->Type("1\n2\n3\n4\n5\n6");
  // Six lines are refused as a whole, not cut down to five.
  EXPECT_EQ(popup->contentsInput->Text(), "");
  driver->Type(" \n\n\n\n");
  // The text already has five lines, so one more line break is refused and the count stays at 5 of
  // 200. Blanks count as characters but do not enable the button.
  driver->Type("\n");
  Frames(1);
  EXPECT_EQ(popup->textLimitText->Text(), "5/200");
  EXPECT_FALSE(popup->confirmButton->Interactouble);

  driver->Type("한" + std::string(300, 'a'));
  Press("Confirm");
  // The 5 characters already there, the Korean one and 194 letters make 200. The limit counts
  // characters, not bytes, since the Korean one takes three bytes in UTF-8.
  EXPECT_EQ(Heard(), " \n\n\n\n한" + std::string(194, 'a'));
}

class GateTest : public PopupTest {
 protected:
  // The texts must be loaded before the gate opens, because its question is made from them.
  void SetUp() override {
    PopupTest::SetUp();
    LoadTexts();
    Parentgate::Open(Note("success"), Note("close"));
  }

  // Reads the question, as a grown-up would.
  static std::vector<std::string> AskedColors() {
    const std::string question = Top().As<Kidslock>()->titleText->Text();
    std::vector<std::string> colors{"yellow", "green", "blue"};
    // Orders the colours by where their names stand in the question, so the answer fits whatever
    // order was asked.
    std::sort(colors.begin(), colors.end(), [&](auto& a, auto& b) { return question.find(a) < question.find(b); });
    return colors;
  }

  void Answer(const std::vector<std::string>& colors) {
    Seconds(0.1f);
    for (const std::string& color : colors) Press("Panel/Circles/" + color);
  }
};

TEST_F(GateTest, TheRightOrderPassesEvenAfterTwoMisses) {
  // Wrong for any question, because the asked order names three different colours.
  Answer({"blue", "blue", "blue"});
  Tap(Top()->Find("Panel/Circles/green")->Path());
  EXPECT_EQ(Top()->Find<Image>("Panel/Circles/green")->GetColor(), Kidslock::ACTIVE_COLOR) << "tapped while shaking";
  Answer({"green", "green", "blue"});
  // Lets the shaking end, since taps during it are not counted.
  Seconds(0.4f);
  Answer(AskedColors());
  // Closing is reported before success, so the close handler also runs when the answer is right.
  EXPECT_EQ(Heard(), "close success ");
  EXPECT_EQ(Popups().ActiveCount(), 0);
}

TEST_F(GateTest, TheThirdMissClosesIt) {
  for (int miss = 0; miss < 3; ++miss) {
    EXPECT_EQ(Heard(), "");
    const auto asked = AskedColors();
    // Swapping the last two colours is a miss for any order asked. The check at the top of the
    // loop shows that nothing is reported after one or two misses.
    Answer({asked[0], asked[2], asked[1]});
    Seconds(0.4f);
  }
  EXPECT_EQ(Heard(), "close ");
}

// A missing glyph fails the test by itself.
TEST_F(PopupTest, InEveryLanguageEveryTextStaysOnItsPanelAndEveryPanelOnTheScreen) {
  for (const char* language : {"english", "korean", "japanese", "chinese", "arabic", "german", "french", "spanish",
                               "portuguese", "indonesian", "vietnamese"}) {
    // Has to be set before Restart, and the texts loaded after it, or the popups would show the
    // previous language.
    launch.options.language = language;
    Restart();
    const LocalizeResourceManager& texts = LoadTexts();
    const auto text = [&](const char* key) { return texts.GetStringByKey(key); };
    const auto builtIn = &LocalizeResourceManager::GetDefaultStringByKey;
    Factory().CreateInternetExceptionOrNull(builtIn("internet_error"), builtIn("confirm"), {});
    Factory().CreateServiceExceptionOrNull(text("maintenance"), text("confirm"), {});
    Factory().CreateNotificationOrNull(text("update_latest"), text("goto_store"), {});
    Factory().CreateHomeOrNull(text("exit_app"), text("review_error"), text("confirm"), {});
    Factory().CreateReviewStarOrNull(text("app_score"), {});
    Factory().CreateReviewInputOrNull(text("get_view"), text("send"), text("write"), {});
    Factory().CreateSettingOrNull(text("review"), text("privacypolicy"), text("agree_privacy"), {}, {}, {});
    Factory().CreatePrivacyPolicyOrNull(builtIn("notice"), builtIn("terms"), builtIn("confirm"), {});
    Parentgate::Open({});
    // Gives all the popups, which are open at the same time, time to settle before they are
    // measured.
    Seconds(0.3f);

    // The part shared by both rectangles equals the inner one exactly when the inner one lies
    // wholly inside.
    const auto holds = [](const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; };
    for (const Ref<PopupBase>& popup : Popups().GetAllInChildren<PopupBase>()) {
      const Rect panel = popup->Find<Widget>("Panel")->WorldRect();
      EXPECT_TRUE(holds(Widget::Of(popup->Parent())->WorldRect(), panel)) << language << " " << popup->Name();
      for (const Ref<Label>& label : popup->GetAllInChildren<Label>()) {
        const Rect box = label->GetWidget()->WorldRect();
        EXPECT_TRUE(holds(panel, box)) << language << " " << label->Path();
        // A box can lie inside the panel while its text runs over, so the height the text needs is
        // compared with the box as well.
        EXPECT_LE(label->PreferredHeight(), label->GetWidget()->Height()) << language << " " << label->Path();
      }
    }
  }
}

}  // namespace
}  // namespace tests
