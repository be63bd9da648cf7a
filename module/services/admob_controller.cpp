/*
 * Turns the switches and the interval of the start-up reply into calls on the native bridge. The
 * settings are read afresh on each call, so a newer reply counts from the next call on. An
 * interstitial has to pass both its switch and the time since the last one closed.
 */
#include "module/services/admob_controller.h"

#include "module/native/native_manager.h"
#include "module/server/server_manager.h"
#include "platform/core/format.h"
#include "platform/device/device.h"
#include "platform/store/store.h"

namespace Tarvo::Module::Services {
namespace {

using Native::NativeManager;

const Server::Init& ServiceSettings() { return Server::ServerManager::Instance().initResponse().data.init; }

}  // namespace

void AdmobController::ShowBannerAds() {
  if (UseAdmobBanner()) NativeManager::NativeBridge().BannerAd("on");
}

void AdmobController::HideBannerAds() {
  if (UseAdmobBanner()) NativeManager::NativeBridge().BannerAd("off");
}

void AdmobController::ShowInterstitialAds(Action onEnded) {
  if (!UseAdmobInterstitial() || !IntervalHasPassed()) {
    onEnded();
    return;
  }
  const auto onClosed = [onEnded] {
    // Written before onEnded runs, so that a request made inside onEnded already meets the new
    // interval.
    Store::SetString(LAST_INTERSTITIAL_TIME, ToText(Device::UnixMillis()));
    onEnded();
  };
  NativeManager::NativeBridge().InterstitialAd("on", NativeManager::NativeEvent().Then(onClosed));
}

void AdmobController::ShowRewardAds(const std::string& type, Callback<const std::string&> onEnded) {
  NativeManager::NativeBridge().RewardAd("on", type, std::move(onEnded));
}

bool AdmobController::UseAdmobBanner() { return ServiceSettings().use_admob.banner == 1; }
bool AdmobController::UseAdmobInterstitial() { return ServiceSettings().use_admob.interstitial == 1; }

// A stored text that is no time counts as absent.
bool AdmobController::IntervalHasPassed() {
  const auto lastClose = ParseLong(Store::GetString(LAST_INTERSTITIAL_TIME));
  // Both times are in milliseconds. With an interval of 60000 and a close at 1000000, a call at
  // 1059999 is refused and one at 1060000 passes.
  return !lastClose || *lastClose < 0 || Device::UnixMillis() - *lastClose >= ServiceSettings().admob_interval;
}

}  // namespace Tarvo::Module::Services
