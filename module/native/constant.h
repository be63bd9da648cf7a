#pragma once

// Fixed values of the native side. The test units name the plugin's own house advertisements: there is no network.
namespace Tarvo::Module::Native::Constant {

struct Admob {
  static constexpr int INTERSTITIAL_DELAY_TIME = 180;
};

struct AosAdmob {
  static constexpr const char* BANNER_ID_FOR_TEST = "test/aos/banner";
  static constexpr const char* INTERSTITIAL_FOR_TEST = "test/aos/interstitial";
  static constexpr const char* REWARD_FOR_TEST = "test/aos/reward";
};

struct IosAdmob {
  static constexpr const char* BANNER_ID_FOR_TEST = "test/ios/banner";
  static constexpr const char* INTERSTITIAL_FOR_TEST = "test/ios/interstitial";
  static constexpr const char* REWARD_FOR_TEST = "test/ios/reward";
};

struct Screen {
  static constexpr float PPU = 100;
  static constexpr float WIDTH = 1280;
  static constexpr float HEIGHT = 720;
};

}  // namespace Tarvo::Module::Native::Constant
