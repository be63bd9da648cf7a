/*
 * Drives the popup manager with taps, the back key and simulated time, and checks which popups
 * live, show and report their end. Callbacks made with Note add a word to one shared string, which
 * Heard returns and empties, so a comparison covers only what ran since the last one.
 */
#include "module/popup/toast.h"
#include "tests/module/popup/popup_test.h"

namespace tests {
namespace {

using testing::Contains;

bool IsDimmed() { return PopupManager::Instance().Find("PopupCanvas/DarkBg")->IsActive(); }

TEST_F(PopupTest, ClosingATrackDiscardsSilentlyDownToTheNearestRewindable) {
  const auto other = Popups().CreatePopup(EType::Home, {}, 5);
  const auto first = Popups().CreatePopup(EType::Setting, {}, 0, true);
  const auto second = Popups().CreatePopup(EType::ReviewStar, {}, 0);
  const auto third = Popups().CreatePopup(EType::ReviewInput, {}, 0);
  second->onDestroyed.Add(Note("second"));
  third->onDestroyed.Add(Note("third"));
  // Popups on track 0 hide one another, while the one on track 5 stays visible beside them.
  EXPECT_TRUE(other->IsActive());
  EXPECT_FALSE(first->IsActive() || second->IsActive());

  // Only third reports its end: second was created without the final true, so it goes along
  // unheard, and first comes back. The two left are first and other.
  Press("Panel/Exit");
  EXPECT_EQ(Heard(), "third ");
  EXPECT_FALSE(second || third);
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(Popups().ActiveCount(), 2);

  driver->Back();
  EXPECT_TRUE(!first && other && IsDimmed());
  driver->Back();
  EXPECT_FALSE(other || IsDimmed());
}

TEST_F(PopupTest, MisuseOnlyWarns) {
  EXPECT_FALSE(Popups().CreatePopup(EType::None) || Popups().CreatePopup(EType::Length) || IsDimmed());
  Popups().DestroyPopup();
  Popups().CreatePopup(EType::SimpleOneButton)->AddListenerButton2({});
  EXPECT_THAT(
      Seen("log", "text"),
      testing::IsSupersetOf({"유효하지 않는 팝업 타입입니다. 팝업이 생성되지 않습니다.", "삭제할 팝업이 없습니다.",
                             "SimpleOneButton 은 Button2 Callback을를 지정할 수 없습니다."}));
}

TEST_F(PopupTest, ListenersRunInOrderAndThePopupOutlivesItsScene) {
  const auto popup = Factory().CreateNotificationOrNull("Hello", "OK", Note("one"));
  popup->AddListenerButton1(Note("two"));
  popup->SetExitButton(Note("exit"));
  popup->onDestroyed.Add(Note("destroyed"));
  Scenes::Load("PopupSampleScene");
  Press("Confirm");
  Press("Panel/Exit");
  EXPECT_EQ(Heard(), "one two exit destroyed ");
}

TEST_F(PopupTest, OnlyTheTopPopupCanBePressed) {
  const auto beneath = Popups().CreatePopup(EType::PrivacyPolicy);
  Popups().CreatePopup(EType::SimpleOneButton);
  Seconds(0.3f);
  EXPECT_FALSE(drive::Driver::Look(beneath->Find("Panel/Exit")->Path())->touch);
}

TEST_F(PopupTest, AToastShowsForTwoSecondsAndFadesForOne) {
  const Ref<Toast> toast = Popups().CreateToast();
  toast->Build();
  toast->Show("Thank you", Note("gone"));
  // At 1.9 s the toast still has its full opacity of 178/255; at 2.9 s its fade is nearly over,
  // and at 3.1 s it is gone and its callback has run.
  Seconds(1.9f);
  EXPECT_FLOAT_EQ(toast->Get<Image>()->Alpha(), 178 / 255.f);
  EXPECT_FALSE(IsDimmed());
  Seconds(1);
  EXPECT_LT(toast->GetInChildren<Label>()->Alpha(), 0.1f);
  EXPECT_EQ(Heard(), "");
  Seconds(0.2f);
  EXPECT_EQ(Heard(), "gone ");
  EXPECT_FALSE(toast);
}

TEST_F(PopupTest, EveryButtonOfTheDemoSceneOpensAPopupThatTheBackKeyCloses) {
  Open("PopupSampleScene");
  Frames(1);
  for (const auto& report : drive::Driver::Tree("Sample/Canvas")) {
    // Each pass expects exactly one open popup, so the buttons for destroying and for toasts are
    // left out. The back key then clears the way for the next.
    if (!report.touch || report.path.ends_with("Destroy") || report.path.ends_with("Toast")) continue;
    Tap(report.path);
    Seconds(0.3f);
    EXPECT_EQ(Popups().ActiveCount(), 1) << report.path;
    driver->Back();
    Frames(1);
  }
  EXPECT_THAT(Seen("log", "text"), Contains("OnClickImage4Button onDestroyed"));
}

}  // namespace
}  // namespace tests
