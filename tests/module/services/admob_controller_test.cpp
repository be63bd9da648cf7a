/*
 * Checks when the advertising controller shows something and when it calls back at once instead.
 * The first server reply sets the switches and the interval, and the time of the last close is
 * kept in the store, where the tests overwrite it.
 */
#include "module/services/admob_controller.h"

#include "module/server/endpoints.h"
#include "module/services/skip_start_up.h"
#include "platform/device/device.h"
#include "platform/store/store.h"
#include "tests/support/service_test_base.h"

namespace tests {
namespace {

using Tarvo::Module::Services::AdmobController;
using testing::Contains;
using testing::Not;

class AdmobTest : public ServiceTest {
 protected:
  void StartWith(std::string_view switches) {
    // The answer has to stand before start-up is skipped, as the switches arrive with it. The
    // interval is 60,000 ms.
    server.Answer(Tarvo::Module::Server::kInit.path,
                  Format(R"({"data":{"init":{"admob_interval":60000,"use_admob":{0}}}})", switches));
    Tarvo::Module::Services::SkipStartUp();
    Add("/Main Camera: {Camera: {}}");
  }

  void Offer() {
    AdmobController::ShowInterstitialAds(owner.Then([this] { ++ended; }));
  }

  int ended = 0;
};

TEST_F(AdmobTest, TheSwitchesGateBannersAndInterstitialsButNotRewards) {
  StartWith(R"({"banner":0})");
  AdmobController::ShowBannerAds();
  AdmobController::HideBannerAds();
  // The interstitial switch is missing here and counts as off. The callback still runs, and
  // without a frame passing, so a caller never waits for an ad that will not come.
  Offer();
  EXPECT_EQ(ended, 1);
  EXPECT_THAT(Seen("plugin", "call"),
              Not(Contains(testing::AnyOf("showBannerView", "hideBannerView", "showInterstitial"))));

  std::string result;
  AdmobController::ShowRewardAds("star", owner.Then([&](const std::string& text) { result = text; }));
  driver->Back();
  Frames(2);
  EXPECT_EQ(result, "star");
}

TEST_F(AdmobTest, InterstitialsKeepTheirIntervalFromTheLastClose) {
  StartWith(R"({"interstitial":1})");
  const auto ago = [](std::int64_t millis) { return ToText(Device::UnixMillis() - millis); };
  // The times are functions because the clock moves on with each case; values worked out here
  // would be stale by their turn. Text that is no number does not hold an ad back, exactly 60,000
  // ms is enough, and a time one day ahead is not.
  const std::pair<std::function<std::string()>, bool> cases[] = {
      {[] { return ""; }, true},
      {[] { return "soon"; }, true},
      {[&] { return ago(59'999); }, false},
      {[&] { return ago(60'000); }, true},
      {[&] { return ago(-86'400'000); }, false},
  };
  for (const auto& [lastClose, shown] : cases) {
    Store::SetString(AdmobController::LAST_INTERSTITIAL_TIME, lastClose());
    ended = 0;
    Offer();
    Seconds(1);
    // When the ad is up, the callback waits until it is closed.
    ASSERT_EQ(ended, shown ? 0 : 1) << lastClose();
    if (!shown) continue;
    Tap("house_card/Card/Close");
    Frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Store::GetString(AdmobController::LAST_INTERSTITIAL_TIME), ago(0));
  }
}

}  // namespace
}  // namespace tests
