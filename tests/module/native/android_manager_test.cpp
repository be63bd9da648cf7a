/*
 * Drives the Android bridge against a recorded plugin and checks the calls it passes on and how it
 * treats the answers. Bridge fetches the bridge from NativeManager, and its first use starts the
 * set-up, so settings and unit names have to be in place before it. Calls are read back from the
 * "plugin" records, while answers arrive through Receive or when an overlay such as an advert or
 * consent form is closed.
 */
#include "module/native/android_manager.h"

#include "module/native/constant.h"
#include "module/native/links.h"
#include "module/native/native_manager.h"
#include "module/native/plugin/admob_plugin.h"
#include "module/native/plugin/overlay.h"
#include "module/server/server_manager.h"
#include "module/services/skip_start_up.h"
#include "tests/support/service_test_base.h"

namespace tests {
namespace {

using namespace Tarvo::Module::Native;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class NativeTest : public ServiceTest {
 protected:
  void SetUp() override {
    RestartWithoutSettings();
    // Size 5 is half the view's height, so the view is 10 units high, the figure behind the banner
    // heights below.
    Add("/Main Camera: {Camera: {size: 5}}");
  }

  // The cast to a reference throws if the bridge in use is of another type, so a wrong set-up
  // fails at once.
  static AndroidManager& Bridge() { return dynamic_cast<AndroidManager&>(NativeManager::NativeBridge()); }
  std::string LastArguments() const { return Seen("plugin", "args").back(); }
};

TEST_F(NativeTest, SetsUpAndLoadsTheConfiguredOrTheTestUnits) {
  // Set before the first Bridge call, which loads the units. Only the banner is configured, so the
  // reward unit falls back to the test one.
  NativeManager::BANNER_ID() = "our banner";
  Bridge();
  Frames(3);
  EXPECT_THAT(Seen("plugin", "call"), ElementsAre("init", "init", "addBanner", "loadInterstitial", "loadReward"));
  EXPECT_EQ(Seen("plugin", "args")[2], R"(["our banner"])");
  EXPECT_THAT(LastArguments(), HasSubstr(Constant::AosAdmob::REWARD_FOR_TEST));
  EXPECT_EQ(Bridge().GetBannerHeight(), 0);
}

TEST_F(NativeTest, TheIntroEndsOnceByItselfOrAtATap) {
  int ends = 0;
  NativeManager::NativeEvent().AddIntroVideoListener(owner.Then([&] { ++ends; }));
  Bridge().ShowIntroVideo();
  Seconds(2);
  EXPECT_EQ(ends, 0);
  Seconds(2);
  EXPECT_EQ(ends, 1);

  Bridge().ShowIntroVideo();
  Frames(5);
  Tap(Vec2{640, 300});
  Frames(2);
  EXPECT_EQ(ends, 2);
  // The video would have ended by itself within this time. The count must stay at 2, so the tap
  // has to cancel that later end.
  Seconds(4);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(Overlay::IsAnyOpen());
}

TEST_F(NativeTest, KeepsTheLastBannerHeightThatIsANumber) {
  // The command is case-sensitive: "ON" adds no banner.
  Bridge().BannerAd("ON");
  Frames(4);
  EXPECT_EQ(Bridge().GetBannerHeight(), 0);
  Bridge().BannerAd("on");
  Frames(4);
  // 64 of 720 pixels on a view 10 units high, about 0.89 units.
  EXPECT_FLOAT_EQ(Bridge().GetBannerHeight(), 10 * 64 / 720.f);

  Bridge().Receive("BannerHeight", "108");
  Bridge().Receive("BannerHeight", "tall");
  // "tall" is ignored and 108 kept: 108 / 1080 of a view of 2 * 5 units is 1. A screen height of 0
  // gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(Bridge().GetBannerHeight(5, 1080), 1);
  EXPECT_EQ(Bridge().GetBannerHeight(5, 0), 0);
  Bridge().Receive("OnFailedAddBanner", "no fill");
  EXPECT_EQ(Bridge().GetBannerHeight(), 0);
}

TEST_F(NativeTest, OnlyTheLastPendingCallbackRunsAndItMayAskAgain) {
  std::string ran;
  Bridge().InterstitialAd("on", owner.Then([&] { ran += 'a'; }));
  Bridge().InterstitialAd("on", owner.Then([&] {
    ran += 'b';
    Bridge().InterstitialAd("on", owner.Then([&] { ran += 'c'; }));
  }));
  // Each Back closes one advert. The second request replaced a, so b runs first and asks for c
  // from inside its own callback. In the third round nothing is pending, so nothing more runs.
  for (const char* expected : {"b", "bc", "bc"}) {
    driver->Back();
    Frames(3);
    EXPECT_EQ(ran, expected);
  }

  Bridge().Get<AdmobPlugin>()->Remove();
  Frames(1);
  Bridge().InterstitialAd("on", owner.Then([&] { ran += 'd'; }));
  // Without the plugin the callback runs at once, before any frame, so a caller waiting for the
  // advert is not left hanging.
  EXPECT_EQ(ran, "bcd");
  EXPECT_THAT(TakeErrors(), ElementsAre(">> _admobManagerInstance is Null"));
}

TEST_F(NativeTest, PassesOnOnlyWebLinksAndPackageNames) {
  RestartWith(Json::Object({{"store", "https://store.invalid/{0}"}}));
  Bridge();
  // Drops the calls made during set-up, so that the check below sees only those made by the links.
  records.clear();
  for (const char* hostile : {"", "file:///etc/passwd", "a.b;reboot", "../a.b", "a..b", "1a.b"}) {
    Bridge().OpenWebView(hostile);
    Bridge().MoreApp(hostile);
  }
  Bridge().MoreApp("com.tarvo.next_1");
  EXPECT_THAT(Seen("plugin", "call"), ElementsAre("moreApp"));
  EXPECT_THAT(Seen("log", "text"), Contains("Opening https://store.invalid/com.tarvo.next_1"));
}

TEST_F(NativeTest, TheBuiltInLinksShowACardThatIsTrue) {
  Tarvo::Module::Services::SkipStartUp();
  // A copy, because store_link is still read after the restart further down.
  const auto data = Tarvo::Module::Server::ServerManager::Instance().initResponse().data;
  Bridge().OpenWebView(data.privacy_url);
  EXPECT_EQ(driver->Look("private_card/Card/Title").value().text, "Nothing leaves this device");

  RestartWith();
  OpenLink(data.init.store_link);
  EXPECT_TRUE(driver->Look("no_page_card"));
}

TEST_F(NativeTest, TheConsentFormHoldsTheSetUpUntilItIsClosed) {
  RestartWith(Json::Object({{"consent_form", true}}));
  EXPECT_TRUE(Bridge().IsGdprSettingRequired());
  Seconds(1);
  EXPECT_TRUE(Bridge().IsShowConsentForm());
  driver->Back();
  Frames(2);
  EXPECT_FALSE(Bridge().IsShowConsentForm());
}

TEST_F(NativeTest, ANotificationGoesOutAsJson) {
  Bridge().SetLocalPush("k", "t", "\"c\"", 60, 3600.5f, false);
  // The plugin receives a list whose first item is itself JSON in a string, so the outer list is
  // parsed first. The quotes in the contents must stay escaped in the inner text.
  EXPECT_EQ(Json::Parse(LastArguments()).value_or(Json()).Items().at(0).AsString(),
            R"({"key":"k","title":"t","contents":"\"c\"","duration":60,"renewTime":3600.5,"isTest":false})");
}

}  // namespace
}  // namespace tests
