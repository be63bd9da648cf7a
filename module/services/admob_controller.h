#pragma once

#include <string>

#include "module/module.h"
#include "platform/core/callback.h"

namespace Tarvo::Module::Services {

// Shows advertisements as far as the service's start-up reply allows them. Without a reply it allows none.
class AdmobController {
 public:
  static constexpr const char* LAST_INTERSTITIAL_TIME = "last_interstitial_time";

  static void ShowBannerAds();
  static void HideBannerAds();
  // `onEnded` runs once: inside the call when nothing is shown, else when the advertisement has closed.
  static void ShowInterstitialAds(Action onEnded);
  // Asks no switch. `onEnded` gets the plugin's result text.
  static void ShowRewardAds(const std::string& type, Callback<const std::string&> onEnded);

 private:
  static bool UseAdmobBanner();
  static bool UseAdmobInterstitial();
  static bool IntervalHasPassed();
};

}  // namespace Tarvo::Module::Services
