/*
 * Drives the home scene through the shell's fake server, store and input, and checks which popups
 * come up, what is posted and what is stored. Most tests first serve a reply or fill the store,
 * then start the app, because the popups are chosen from both. The helpers then press through the
 * popups by path. Settle lets requests under way finish, so a test that needs something to happen
 * before a reply does it before that call.
 */
#include "app_shell/home/home_scene.h"
#include "module/server/server_manager.h"
#include "platform/ui/label.h"
#include "tests/app_shell/shell_test.h"

namespace tests {
namespace {

using Tarvo::Module::CommonScene::HomeScene;

class HomeTest : public ShellTest {
 protected:
  // Loads the home scene again within the same run, unlike a restart.
  void ComeBack() {
    Scenes::Load("3.Home");
    Frames(2);
    Settle();
  }

  // Starts from the open settings. In these tests two or three stars lead to the written review,
  // while four open the store.
  void Rate(int stars) {
    Press("Panel/Buttons/Like");
    Press(Format("Panel/Stars/Star{0}", stars));
    Seconds(1);
  }

  // Leaves the request on its way.
  void WriteReview() {
    Click("Home/Canvas/Settings");
    Rate(2);
    Press("Panel/Input");
    driver->Type("More dogs");
    Seconds(0.2f);
    Picture("review");
    Tap(Top()->Find("Confirm")->Path());
  }

  // Format fills in only {2} and {3}; {0} and {1} are replaced by themselves, so that they are
  // still there for Serve. The null entry and the one with view order 0 take no turn. B and C
  // share an order and keep the one in which they are listed.
  void ServePopups(int resetPopup, int fixDate) {
    Serve(Format(R"("init": {"use_popup": 1, "reset_popup": {2}}, "popup": [null,
        {"package_name": "{1}", "view_order": 0, "img_url": "{0}/poster.png"},
        {"package_name": "app.b", "view_order": 2, "img_text": "B", "img_url": "{0}/poster.png", "fix_date": {3}},
        {"package_name": "app.c", "view_order": 2, "img_text": "C", "img_url": "{0}/poster.png"},
        {"package_name": "app.a", "view_order": 1, "img_text": "A", "img_url": "{0}/poster.png"}])",
                 "{0}", "{1}", resetPopup, fixDate));
  }
};

TEST_F(HomeTest, ThePopupChainRunsInOrderAndRemembersWhatItShowed) {
  // The null event must be skipped, and the zoo's picture cannot be loaded, yet its popup is still
  // expected.
  Serve(R"("init": {"use_popup": 1, "reset_popup": 7, "store_link": "https://store.test/us",
      "notice_info": {"tbl_key": "n", "text": "New <b>games</b>!", "interval": 60000},
      "event_info": [
        {"tbl_key": "1", "event_name": "fair", "fix_date": 5, "interval": 120000, "img_url": "{0}/poster.png",
         "btn_text": "Visit", "event_link": "https://fair.test/"}, null,
        {"tbl_key": "2", "event_name": "zoo", "fix_date": 6, "interval": 9000000, "img_url": "{0}/gone.png",
         "btn_text": "Look"}]},
      "popup": [{"package_name": "app.a", "img_url": "{0}/poster.png", "img_text": "Farm", "fix_date": 9}])");
  // With this count the rating is due in this run, so it ends the chain.
  Store::SetInt("review_count", 3);
  // A stored time that is no number must not hold the notice back.
  Store::SetString("notice_time", "soon");
  Start();
  Picture("notice");
  const Ref<Label> notice = Top()->Find<Label>("Panel/Title");
  const float plainWidth = notice->PreferredWidth();
  notice->SetRich(true);
  // Read as rich text, the tags take no room, so the label shrinks. Equal widths would mean that
  // they had been hidden already.
  EXPECT_LT(notice->PreferredWidth(), plainWidth) << "its tags were not shown as typed";
  Press("Confirm");
  Picture("event");
  Press("Confirm");
  EXPECT_THAT(Seen("log", "text"), Contains("Opening https://fair.test/"));
  Picture("event-no-picture");
  Press("Panel/Picture/Exit");
  // The block stays up between popups and goes once the advertisement is closed, before the stars
  // are done.
  EXPECT_TRUE(Find("Home/Canvas/Block")->IsActive());
  Picture("advertisement");
  Press("Confirm");
  EXPECT_FALSE(Find("Home/Canvas/Block")->IsActive());
  Picture("stars");
  Press("Panel/Stars/Star4");
  Seconds(1);
  EXPECT_EQ(TopName(), "none");

  // The zoo was closed with Exit, so it has a show but no click.
  EXPECT_THAT(Posted(kEventLog, "event_name"),
              ElementsAre("event_name=fair&type=show", "event_name=fair&type=click", "event_name=zoo&type=show"));
  EXPECT_THAT(Posted(kShowLog, "home"), ElementsAre("home=1&list=0&banner=0&popup=0&popup_package=",
                                                    "home=0&list=0&banner=0&popup=1&popup_package=app.a"));
  EXPECT_THAT(Posted(kClickLog, "home"), ElementsAre("home=0&list=0&banner=0&popup=1&click_package=app.a"));
  EXPECT_THAT(PluginCalls("showAppPage"), ElementsAre(HasSubstr("app.a")));
  EXPECT_THAT(Seen("log", "text"), Contains("Opening https://store.test/us"));
  // The first key ends in the fair's `tbl_key` and holds its fix date of 5; the others hold the
  // popup's fix date and `reset_popup`.
  const std::pair<const char*, const char*> stored[] = {
      {"affilate_reset_time_key_1", "5"}, {"popup_reset_time_info", "9"}, {"popup_appear_key", "7"}};
  for (const auto& [key, value] : stored) EXPECT_EQ(Store::GetString(key), value) << key;
  EXPECT_EQ(Store::GetInt("review_sent"), 1);

  ComeBack();
  EXPECT_EQ(TopName(), "none");
  // The intervals are in milliseconds: after 120 seconds the notice (60) and the fair (120) are
  // due again, but the zoo (9000) is not.
  Seconds(120);
  ComeBack();
  Press("Confirm");
  EXPECT_THAT(Shown(), ElementsAre("Visit"));
  Press("Panel/Picture/Exit");
  EXPECT_EQ(TopName(), "none");
}

TEST_F(HomeTest, TheOtherAppsTakeTurnsUntilANewFixDateStartsThemAgain) {
  const struct {
    int resetPopup, fixDate;
    const char* title;
  } visits[] = {{1, 0, "A"}, {1, 0, nullptr}, {2, 0, "B"}, {3, 0, "C"}, {4, 0, "A"}, {4, 1, "A"}};
  // Equals the first visits' fix date, so the list does not count as new until the last visit.
  Store::SetString("popup_reset_time_info", "0");
  // An index outside the list must still start the turns at A.
  Store::SetInt("popup_prev_idx", -4);
  Store::SetInt("review_sent", 1);
  // A repeated `reset_popup` shows nothing, and a new one shows the next app, with A again after
  // C. In the last visit only the fix date changes: without it nothing would show, and the next
  // turn would be B's.
  for (const auto& [resetPopup, fixDate, title] : visits) {
    ServePopups(resetPopup, fixDate);
    Start();
    EXPECT_EQ(Shown(), title ? Texts({title, "Go to the store"}) : Texts());
  }
  Press("Panel/Picture/Exit");
  EXPECT_THAT(Seen("analytics", "name"), Contains("game_entry_popup_close"));
}

TEST_F(HomeTest, APictureThatComesAfterPlayIsDropped) {
  ServePopups(1, 0);
  Open("3.Home");
  // One frame opens the scene but leaves the picture on its way, so that Play is tapped first.
  Frames(1);
  Tap("Home/Canvas/Play");
  Settle();
  EXPECT_EQ(Scenes::ActiveName(), "4.Wardling_Lobby");
  EXPECT_EQ(TopName(), "none");
}

TEST_F(HomeTest, ARatingIsAskedEveryThirdRunUpToTheFifteenth) {
  std::vector<int> asked;
  for (int run = 1; run <= 18; ++run) {
    RestartWithoutSettings();
    Open("3.Home");
    Frames(2);
    if (Top()) asked.push_back(run);
    // Coming back must not count as another run, or the numbers below would shift.
    ComeBack();
  }
  EXPECT_THAT(asked, ElementsAre(3, 6, 9, 12, 15));
}

TEST_F(HomeTest, AWrittenReviewIsSentClosesTheSettingsAndMakesTheNextWaitAnHour) {
  Start();
  WriteReview();
  Settle();
  Picture("thanks");
  EXPECT_THAT(Posted(kReview, "rate_count"), ElementsAre("rate_count=2&text=More%20dogs"));
  EXPECT_THAT(Shown(), ElementsAre("Thank you for your thoughts!"));
  EXPECT_EQ(Store::GetInt("review_sent"), 1);

  Click("Home/Canvas/Settings");
  Rate(3);
  EXPECT_THAT(Shown(), Contains("You can write again in an hour."));
  EXPECT_EQ(TopName(), "Setting");
  // Moves the stored time back by the full hour instead of waiting for it.
  Store::SetString("review_time", ToText(Device::UnixSeconds() - 3600));
  Rate(3);
  EXPECT_EQ(TopName(), "ReviewInput");
}

TEST_F(HomeTest, ARefusedReviewStoresNothingAndALateReplyClosesNoOtherPopup) {
  server.Answer(kReview.path, R"({"success": "false"})");
  Start();
  WriteReview();
  // Opened while the request is on its way, so it lies on top when the refusal arrives and must
  // still be there afterwards.
  PopupManager::Instance().Extension().CreateNotificationOrNull("Other", "OK", {});
  Settle();
  EXPECT_THAT(Shown(), testing::IsSupersetOf({"Other", "That did not work. Please try again later."}));
  // A stored time would make the player wait an hour after a review that was not accepted.
  EXPECT_FALSE(Store::Has("review_sent") || Store::Has("review_time"));
}

TEST_F(HomeTest, AReviewCountsEvenWhenTheSceneIsLeftBeforeItsReply) {
  // The thanks and the stored time must not hang on the scene's own callbacks.
  Start();
  WriteReview();
  Find<HomeScene>("Home")->DropCallbacks();  // as leaving does, but before the quickest reply
  Settle();
  EXPECT_THAT(Shown(), Contains("Thank you for your thoughts!"));
  EXPECT_TRUE(Store::Has("review_time"));
}

TEST_F(HomeTest, TheBackKeyOffersToQuitAndTakesTheOfferBack) {
  Start();
  // The back key opens the offer, closes it and opens it again, which leaves it up for Confirm.
  for (const char* top : {"SimpleOneButton", "none", "SimpleOneButton"}) {
    driver->Back();
    Seconds(1.1f);
    EXPECT_EQ(TopName(), top);
  }
  Picture("exit");
  Press("Confirm");
  EXPECT_TRUE(Device::IsQuitting());
}

TEST_F(HomeTest, WithoutAReplyItAsksOnceMoreAndLogsNoRequests) {
  for (const bool answers : {false, true}) {
    // Makes the single request expected below a count for this pass alone.
    records.clear();
    // A success without `init` stands for no reply; the side ads show only in the pass that has
    // one.
    server.Answer(kInit.path, answers ? Reply(R"("init": {"use_mores": {"youtube": 1}})") : R"({"success": "true"})");
    Restart();
    ComeBack();
    EXPECT_THAT(Posted(kInit, "os"), testing::SizeIs(1));
    EXPECT_EQ(Find("Home/Canvas/SideAds")->IsActive(), answers);
    EXPECT_FALSE(ServerManager::Instance().ShowLog);
  }
}

}  // namespace
}  // namespace tests
