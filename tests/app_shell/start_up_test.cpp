/*
 * Runs the app's start, from the logo or a named scene, under many service replies, settings and
 * languages, and checks where it ends. A test usually sets the reply with Serve, calls Start, then
 * reads the active scene, the texts on show and the recorded trace. Start clears the records but
 * keeps the data folder, so a second Start in one test meets what the first one stored.
 */
#include "app_shell/app_shell.h"
#include "app_shell/start_up/privacy_policy_scene.h"
#include "module/localize/pack_names.h"
#include "platform/input/input.h"
#include "platform/ui/slider.h"
#include "tests/app_shell/shell_test.h"

namespace tests {
namespace {

using Tarvo::Module::CommonScene::PrivacyPolicyScene;

class StartUpTest : public ShellTest {
 protected:
  // Call this with the popup already on top. Back is pressed first to show that it does not
  // dismiss the popup: Press must still find Confirm in it afterwards, and only then may the app
  // be quitting.
  void ExpectOnlyWayOnIsToQuit(const std::string& text) {
    EXPECT_EQ(Scenes::ActiveName(), "2.Splash");
    EXPECT_THAT(Shown(), Contains(HasSubstr(text)));
    driver->Back();
    Press("Confirm");
    EXPECT_TRUE(Device::IsQuitting());
  }

  // A scene that never came gives -1, so the difference taken in the first test then falls far
  // from 120 and fails.
  long FrameOfScene(std::string_view name) const {
    const auto isIt = [name](const TraceRecord& record) { return record.kind == "scene" && record["name"] == name; };
    const auto found = std::find_if(records.begin(), records.end(), isIt);
    return found == records.end() ? -1 : found->frame;
  }
};

TEST_F(StartUpTest, WithoutANetworkItGoesFromTheLogoToTheLobby) {
  // Start is not used here, since its tap would skip the intro whose own pace is measured below.
  RestartWithoutSettings();
  Open("");
  Seconds(3.7f);
  Picture("splash");
  Seconds(3);
  Picture("home");
  EXPECT_NEAR(FrameOfScene("3.Home") - FrameOfScene("2.Splash"), 120, 1);
  EXPECT_THAT(Seen("sound", "key"), ElementsAre("bgm_home"));
  EXPECT_FALSE(Find("Home/Canvas/SideAds")->IsActive());

  Click("Home/Canvas/Play");
  EXPECT_THAT(Seen("scene", "name"), ElementsAre("1.Logo", "2.Splash", "3.Home", "4.Wardling_Lobby"));
  EXPECT_THAT(Seen("analytics", "name"),
              testing::IsSupersetOf({"game_entry_tarvo_logo", "game_entry_splash", "game_entry_home_start"}));
  EXPECT_THAT(Seen("sound", "key"), Contains("eff_button_17"));
}

// A chapter opened by name must take the same fingers as one reached from the logo.
TEST_F(StartUpTest, FromTheLogoOnOrOpenedPastItASecondFingerIsIgnored) {
  for (const std::string scene : {"", "2.Splash", "4.Wardling_Lobby", "6.Wardling_Sea"}) {
    SCOPED_TRACE(scene);
    Restart();
    Open(scene);
    InputFeed::FingerDown(1, {10, 10});
    InputFeed::FingerDown(2, {20, 20});
    Frames(2);
    EXPECT_EQ(Input::Touches().size(), 1);
    InputFeed::FingerUp(1);
    // Finger 2 is still down when finger 1 lifts, yet it must not take the free place: the next
    // new finger, 3, gets it.
    InputFeed::FingerDown(3, {30, 30});
    Frames(2);
    EXPECT_EQ(Input::Touches().at(0).fingerId, 3);
  }
}

TEST_F(StartUpTest, QuittingWhileTheLogoShowsSetsNothingUpAgain) {
  Open("");
  Frames(5);
  const auto setUps = [this] { return std::ranges::count(Seen("plugin", "call"), "init"); };
  ASSERT_EQ(setUps(), 2);
  driver.reset();
  EXPECT_EQ(setUps(), 2);
}

TEST_F(StartUpTest, EveryLanguageGetsThroughConsentToHomeAndItsPopups) {
  Serve(R"("personalInfoGet": 1)");
  for (const Language language : Tarvo::Module::Localize::kPackLanguages) {
    const std::string name = LowerCaseName(language);
    SCOPED_TRACE(name);
    launch.options.language = name;
    // Without this, the consent given in the previous language would be remembered and the terms
    // would not be shown again.
    Store::DeleteAll();
    Start();
    Picture("terms-" + name);
    Press("Confirm");
    EXPECT_EQ(Tarvo::Module::CommonScene::PackText("exit_app").starts_with("Do you"), name == "english");
    Click("Home/Canvas/Settings");
    Picture("settings-" + name);
    EXPECT_THAT(Shown(), testing::AllOf(testing::SizeIs(2), Not(Contains(""))));
    Press("Panel/Exit");
    Scenes::Load("PrivacyPolicyScene");
    Seconds(0.2f);
    Picture("consent-" + name);
    const Rect panel = Find<Widget>("Consent/Canvas/Panel")->WorldRect();
    EXPECT_LT(panel.Size().x, 12.8f);
  }
}

TEST_F(StartUpTest, MaintenanceHoldsInsideItsWindowOnly) {
  const auto serve = [this](std::string_view start, std::string_view end) {
    Serve(Format(R"("time": 1767225600000, "init": {"maintenance": 1, "maintenance_info": )"
                 R"({"start_date": {0}, "end_date": {1}}})",
                 start, end));
    Start();
  };
  // The service's time is 1767225600000 in every case. An end equal to it is already over, a start
  // 100 seconds later has not come, and an end absurdly far off is not believed.
  for (const auto& [start, end] :
       {std::pair{"0", "1767225600000"}, {"1767225700000", "1767229500000"}, {"0", "9000000000000000000"}}) {
    serve(start, end);
    EXPECT_EQ(Scenes::ActiveName(), "3.Home") << start << " " << end;
  }
  // A start equal to the time is inside the window. The end is 3900 seconds after midnight UTC on
  // 2026-01-01, which the message shows as 01:05.
  serve("1767225600000", "1767229500000");
  Picture("maintenance");
  ExpectOnlyWayOnIsToQuit("2026-01-01 01:05");
}

TEST_F(StartUpTest, AnUpdateIsForcedByAHigherCodeOrVersion) {
  const std::string own(Device::Version());
  const struct {
    int code;
    std::string version;
    // A code of 0 leaves the decision to the version. One with fewer parts than our own, one
    // without a dot, one with letters and one whose part exceeds 32 bits force nothing, while our
    // own with ".0" added counts as higher. The last case must be a forced one, because the checks
    // after the loop use its popup.
    bool forced;
  } cases[] = {{Device::VersionCode(), own, false},
               {0, own.substr(0, own.rfind('.')), false},
               {0, "99", false},
               {0, "99.x", false},
               {0, "99999999999.0", false},
               {0, own + ".0", true},
               {Device::VersionCode() + 1, "", true}};
  for (const auto& [code, version, forced] : cases) {
    Serve(Format(R"("init": {"force_code": {0}, "force_version": "{1}", "store_link": "https://store.test/a"})", code,
                 version));
    Start();
    EXPECT_EQ(Scenes::ActiveName(), forced ? "2.Splash" : "3.Home") << code << " " << version;
  }
  Picture("update");
  ExpectOnlyWayOnIsToQuit("new version");
  EXPECT_THAT(Seen("log", "text"), Contains("Opening https://store.test/a"));
}

TEST_F(StartUpTest, NotificationsWithAKeyAreScheduled) {
  // The entry with key "0" and the null are passed over, and the other two keep their order.
  Serve(R"("localpush": [{"tbl_key": "b", "duration": 5}, {"tbl_key": "0"}, null, {"tbl_key": "a", "title": "Hi"}])");
  Start();
  EXPECT_THAT(PluginCalls("setLocalPush"), ElementsAre(HasSubstr(R"(duration\":5)"), HasSubstr("Hi")));
}

TEST_F(StartUpTest, ASilentServiceIsAnsweredByTheStoredReplyWhichLocksNobodyOut) {
  Serve(R"("init": {"force_code": 999999, "use_mores": {"more_apps": 1}}, "localpush": [{"tbl_key": "a"}])");
  Start();
  // The first Start has stored a reply that would force an update. The second gets no answer and
  // falls back on it, but takes only harmless parts: the side column appears, while the forced
  // code and the notification are left alone.
  server.StaySilent(kInit.path);
  Start();
  Seconds(1);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  ASSERT_EQ(Scenes::ActiveName(), "3.Home");
  EXPECT_TRUE(Find("Home/Canvas/SideAds")->IsActive());
  EXPECT_THAT(PluginCalls("setLocalPush"), IsEmpty());
  EXPECT_FALSE(Store::Has("review_count"));
}

TEST_F(StartUpTest, WhatKeepsTheGameFromStartingEndsInAPopupThatQuits) {
  for (const char* reply : {R"({"success": "false", "data": {}})", R"({"success": "true"})"}) {
    server.Answer(kInit.path, reply);
    Start();
    Picture("refused");
    ExpectOnlyWayOnIsToQuit("Something went wrong");
  }

  Serve("");
  // The temporary server lives until Start returns, so the probe has an address to reach but no
  // answer was set up there. That must count as offline, and kInit must not be posted to at all.
  Start(Json::Object({{"probes", Json::Array({LoopbackServer().Url()})}}));
  Picture("offline");
  ExpectOnlyWayOnIsToQuit("no internet");
  EXPECT_THAT(Posted(kInit, "os"), IsEmpty());

  Start(Json::Object({{"packs", Json::Object({{"absent", Json::Array({"english"})}})}}));
  ExpectOnlyWayOnIsToQuit("Failed to Load Bundle");
  TakeErrors();
}

TEST_F(StartUpTest, ConsentIsAskedOnceAndItsAddressesCannotBreakOutOfTheirLinks) {
  Serve(R"("personalInfoGet": 1, "service_url": "https://a.test/\"><b>", "privacy_url": "https://a.test/p?x=1&y")");
  Start();
  ASSERT_EQ(TopName(), "PrivacyPolicy");
  EXPECT_THAT(Top()->Find<Label>("Panel/Page/Body")->Links(),
              ElementsAre("https://a.test/%22%3E%3Cb%3E", "https://a.test/p?x=1&y"));
  Press("Confirm");
  EXPECT_EQ(Scenes::ActiveName(), "3.Home");
  EXPECT_THAT(Seen("analytics", "name"), Contains("game_entry_privacy_agree"));
  // This run goes home without a press, because the consent was stored by the run before.
  Start();
  EXPECT_EQ(Scenes::ActiveName(), "3.Home");
}

TEST_F(StartUpTest, ThePluginsConsentFormHoldsThePackButNotTheRequestAndTakesThePlaceOfOurs) {
  Serve(R"("personalInfoGet": 1)");
  RestartWith(Json::Object({{"consent_form", true}}));
  Open("");
  Seconds(7);
  // While the plugin's form is open the request has gone out, but the bar stays at 0. Back closes
  // the form and lets loading go on, with no consent of our own stored.
  EXPECT_THAT(Posted(kInit, "os"), testing::SizeIs(1));
  EXPECT_EQ(Find<Slider>("Splash/Canvas/Bar")->Value(), 0);
  driver->Back();
  Seconds(1);
  EXPECT_EQ(Scenes::ActiveName(), "3.Home");
  EXPECT_FALSE(Store::Has(PrivacyPolicyScene::Id));
  Click("Home/Canvas/Settings");
  EXPECT_THAT(Shown(), Contains("GDPR"));
}

TEST_F(StartUpTest, TheConsentSceneNeedsBothTicks) {
  Serve(R"("privacy_url": "https://a.test/privacy")");
  Open("PrivacyPolicyScene");
  const std::string panel = "Consent/Canvas/Panel/";
  Click(panel + "privacy/Read");
  EXPECT_THAT(PluginCalls("openWebView"), ElementsAre(HasSubstr("a.test/privacy")));
  // Pressing service twice turns it on and off again, so only privacy is ticked and a tap on Ok
  // must throw.
  for (const char* toggle : {"service", "service", "privacy"}) Click(panel + toggle + "/Toggle");
  EXPECT_THROW(Tap(panel + "Ok"), std::runtime_error);
  Click(panel + "service/Toggle");
  Picture("consent");
  Click(panel + "Ok");
  Seconds(0.5f);
  EXPECT_EQ(Scenes::ActiveName(), "3.Home");
  EXPECT_EQ(Store::GetInt(PrivacyPolicyScene::Id), 1);
}

TEST_F(StartUpTest, EachButtonOfThePluginSceneReachesThePlugin) {
  const std::pair<const char*, const char*> buttons[] = {
      {"WebView", "openWebView"},   {"SetPush", "setLocalPush"}, {"Interstitial", "showInterstitial"},
      {"StorePage", "showAppPage"}, {"Channel", "showYoutube"},  {"WebAppView", "openWebAppView"},
      {"Reward", "showReward"}};
  Open("NativeSampleScene");
  Picture("plugin");
  for (const auto& [button, call] : buttons) {
    Click(Format("Sample/{0}", button));
    EXPECT_THAT(PluginCalls(call), testing::SizeIs(1)) << call;
    Seconds(1);
    driver->Back();
  }
  Seconds(1);
  EXPECT_THAT(Seen("log", "text"), Contains(HasSubstr("RewardType : ")));
}

}  // namespace
}  // namespace tests
