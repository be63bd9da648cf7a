/*
 * Exercises the home scene's side column and the page of further apps behind it, against a
 * loopback service whose replies are built here. The set-up installs the start reply and a handler
 * for list requests, then starts the app, so a test begins with home on show. The handler cuts 45
 * apps into pages of 20 by the requested last_key, while banners and failFrom change what later
 * requests get. Tests drag, click and reopen the page, then compare its widgets with the recorded
 * requests and logs.
 */
#include <atomic>

#include "app_shell/more_app/more_app_page.h"
#include "tests/app_shell/shell_test.h"

namespace tests {
namespace {

const std::string kColumn = "Home/Canvas/SideAds/";
const std::string kContent = "Home/Canvas/MoreApps/Scroll/Content/";

class MoreAppsTest : public ShellTest {
 protected:
  static constexpr int kApps = 45;

  void SetUp() override {
    ShellTest::SetUp();
    // ShellTest::SetUp answers kInit with empty data, so this must come after it, and before
    // Start, whose run reads the reply. The app's own package and the null entry get no button,
    // which puts app.b on App2 and leaves App3 hidden.
    Serve(R"("init": {"use_mores": {"youtube": 1, "home_apps": 1, "more_apps": 1}},
        "youtube": {"link": "https://video.test/us", "img": "{0}/gone.png"},
        "apps": [{"package_name": "{1}"}, null, {"package_name": "app.a", "img_url": "{0}/icon.png"},
                 {"package_name": "app.b"}])");
    server.Handle(kFirstMoreApps.path, [this](const LoopbackServer::Request& request) {
      const int first = ParseInt(Form::Field(request.body, "last_key")).value_or(0);
      return LoopbackServer::Reply{first < failFrom ? Page(first) : R"({"success": "false"})"};
    });
    Start();
  }

  // Each page comes in the reverse of its order.
  std::string Page(int first) const {
    const int end = std::min(first + 20, kApps);
    // The app's own package heads both lists on top of the page's 20, so a first page shows 20
    // rows only if the app leaves itself out.
    std::string apps = R"({"package_name": "{1}"})";
    std::string bannerList = apps;
    for (int i = end - 1; i >= first; --i) apps += Entry(i, "icon");
    for (int i = 0; i < banners; ++i) bannerList += Entry(i, "poster");
    return Reply(R"("web_site": "https://maker.test/", "use_banner": 1, "banners": [)" + bannerList +
                 R"(], "apps": [)" + apps + R"(], "last_key": ")" + (end < kApps ? ToText(end) : "") + '"');
  }

  static std::string Entry(int number, std::string_view picture) {
    // Passing "{0}" for {0} keeps that field in the text, for Reply to fill with the server's
    // address later.
    return Format(R"(, {"package_name": "app.n{1}", "view_order": {1}, "ad_name": "Game {1}", "img_text": "Game {1}", )"
                  R"("img_url": "{0}/{2}.png"})",
                  "{0}", number, picture);
  }

  static MoreApp::MoreAppPage& ThePage() { return *Find<MoreApp::MoreAppPage>("Home/Canvas/MoreApps"); }
  static size_t Rows() { return ThePage().appList->appList.size(); }

  void Drag(Vec2 from, Vec2 by) {
    driver->Down(from);
    for (int step = 1; step <= 10; ++step) driver->Move(from + by * (static_cast<float>(step) / 10));
    driver->Up();
  }
  void ScrollDown(int times) {
    for (int i = 0; i < times; ++i) {
      Drag({640, 700}, {0, -500});
      Settle();
    }
  }
  void Reopen() {
    driver->Back();
    Click(kColumn + "More");
  }

  // The banner in the middle after such a swipe, and the index of the lit dot.
  std::string Swipe(float by) {
    // The drag is centred on x 640: with by at -500 the finger goes from 890 to 390.
    Drag({640 - by / 2, 280}, {by, 0});
    Seconds(1);
    std::string seen;
    for (const Ref<Widget>& banner : ThePage().loopBanner->bannerList) {
      if (std::abs(banner->Position().x) < 0.001f) seen += banner->Name();
    }
    for (const Ref<Toggle>& dot : ThePage().dotNavigation->GetAllInChildren<Toggle>()) seen += dot->IsOn() ? "O" : ".";
    return seen;
  }

  std::atomic<int> banners = 3;
  std::atomic<int> failFrom = kApps;
};

TEST_F(MoreAppsTest, TheSideColumnShowsWhatIsSwitchedOnAndReportsPresses) {
  Picture("column");
  EXPECT_FALSE(Find(kColumn + "App3")->IsActive());
  Click(kColumn + "Video");
  EXPECT_THAT(PluginCalls("showYoutube"), ElementsAre(HasSubstr("video.test/us")));
  Click(kColumn + "App2");
  EXPECT_THAT(PluginCalls("moreApp"), ElementsAre(HasSubstr("app.b")));
  EXPECT_THAT(Posted(kClickLog, "home"), ElementsAre("home=1&list=0&banner=0&popup=0&click_package=youtube",
                                                     "home=1&list=0&banner=0&popup=0&click_package=app.b"));
  EXPECT_THAT(Seen("analytics", "name"),
              testing::IsSupersetOf({"game_entry_home_ad_youtube", "game_entry_home_ad_app"}));

  Serve(R"("init": {"use_mores": {"more_apps": 1}}, "apps": [{"package_name": "app.a"}])");
  Start();
  EXPECT_EQ(Find("Home/Canvas/SideAds")->GetAllInChildren<Button>().size(), 1);
}

TEST_F(MoreAppsTest, ScrollingPagesThroughAllTheAppsToTheFooter) {
  Click(kColumn + "More");
  Picture("more-apps");
  EXPECT_EQ(Rows(), 20);
  EXPECT_THAT(Posted(kShowLog, "home"), ElementsAre(HasSubstr("home=1"), HasSubstr("home=0&list=1&banner=0"),
                                                    HasSubstr("home=0&list=1&banner=1")));
  Click("Home/Canvas/MoreApps/Header/Logo");
  EXPECT_THAT(PluginCalls("openWebAppView"), ElementsAre(HasSubstr("maker.test")));

  ScrollDown(16);
  Picture("more-apps-end");
  ASSERT_EQ(Rows(), kApps);
  for (int i = 0; i < kApps; ++i) EXPECT_EQ(ThePage().appList->appList[i]->Name(), Format("app.n{0}", i));
  // The 45 apps come as 20, 20 and 5. Each last_key is asked for once, however often the drags
  // reach the bottom.
  EXPECT_THAT(Posted(kFirstMoreApps, "&count"),
              ElementsAre("&count=20&last_key=0", "&count=20&last_key=20", "&count=20&last_key=40"));
  EXPECT_TRUE(ThePage().footer->IsActive());
  Click(kContent + "List/app.n44");
  EXPECT_THAT(Posted(kClickLog, "home"), ElementsAre("home=0&list=1&banner=0&popup=0&click_package=app.n44"));

  Reopen();
  EXPECT_EQ(Rows(), 20);
  EXPECT_FALSE(ThePage().footer->IsActive());
  Click(kContent + "List/app.n0");
}

TEST_F(MoreAppsTest, ANewOpeningRecoversFromFailuresAndIgnoresRepliesToTheLast) {
  failFrom = 0;
  Click(kColumn + "More");
  EXPECT_FALSE(ThePage().loopBanner->IsActive());

  failFrom = 20;
  Reopen();
  EXPECT_EQ(Swipe(-500), "app.n1.O.");
  // Eight drags past the end lead to one refused request for last_key 20, not one for each drag.
  // The two zeros before it are the failed opening and this one.
  ScrollDown(8);
  EXPECT_EQ(Rows(), 20);
  EXPECT_THAT(Posted(kFirstMoreApps, "last_key"), ElementsAre("last_key=0", "last_key=0", "last_key=20"));

  // The page is closed and opened again while its second page is on the way.
  failFrom = kApps;
  Reopen();
  // The jump to the bottom asks for the second page, and one frame is enough to send it. Calling
  // the button and Open directly avoids the waiting in Click, which would let the reply arrive
  // before the page is closed.
  ThePage().rootScroll->SetNormalizedPosition({0, 0});
  Frames(1);
  ThePage().closeButton->onComplete();
  ThePage().Open();
  Settle();
  EXPECT_EQ(Rows(), 20);
  ScrollDown(16);
  EXPECT_EQ(Rows(), kApps);
}

TEST_F(MoreAppsTest, TheCarouselGoesRoundBothWaysWithAnyNumberOfBanners) {
  // The six texts answer the six swipes below. With three banners, -380 is too short and stays on
  // n0, 400 goes back round to n2, and the four of -400 pass n0, n1 and n2 to end on n0 again.
  const std::pair<int, Texts> cases[] = {
      {0, {"", "", "", "", "", ""}},
      {1, Texts(6, "app.n0O")},
      {2, {"app.n0O.", "app.n1.O", "app.n0O.", "app.n1.O", "app.n0O.", "app.n1.O"}},
      {3, {"app.n0O..", "app.n2..O", "app.n0O..", "app.n1.O.", "app.n2..O", "app.n0O.."}}};
  Click(kColumn + "More");
  for (const auto& [count, expected] : cases) {
    banners = count;
    Reopen();
    Texts seen;
    for (const float by : {-380.f, 400.f, -400.f, -400.f, -400.f, -400.f}) seen.push_back(Swipe(by));
    EXPECT_EQ(seen, expected) << count;
  }
  // Earlier records go, so the exact matches below see this tap alone.
  records.clear();
  Tap({640, 280});
  EXPECT_THAT(Posted(kClickLog, "home"), ElementsAre("home=0&list=0&banner=1&popup=0&click_package=app.n0"));
  EXPECT_THAT(Seen("analytics", "name"), ElementsAre("game_entry_moreapp_banner"));
}

}  // namespace
}  // namespace tests
