/*
 * Declares the bridge that turns the game's requests into calls on two Plugin components, one for
 * advertising and one for the rest, and that is also the NativeEvent whose listeners hear of the
 * intro's end. Results come back later: a Plugin gives a name and a text to its onMessage
 * callback, and Receive takes the same pair. Names such as RewardCallback are sent as plain text
 * by AdmobPlugin and UtilPlugin, so both sides must keep the same spelling.
 */
#pragma once

#include "module/native/native_event.h"
#include "module/native/native_message_bridge.h"
#include "module/native/plugin/plugin.h"

namespace Tarvo::Module::Native {

// The bridge to the plugin: calls go out by name, and the plugin's messages come back by name.
class AndroidManager : public NativeEvent, public INativeMessageBridge {
 public:
  void MoreApp(const std::string& identifier) override;
  void ShowAppPage(const std::string& identifier) override;
  void BannerAd(const std::string& action) override;
  void InterstitialAd(const std::string& action, Action onClosed) override;
  void RewardAd(const std::string& action, const std::string& type, Callback<const std::string&> onClosed) override;
  float GetBannerHeight() const override;
  float GetBannerHeight(float unitHeight, float screenHeight) const override;
  void OpenWebView(const std::string& url) override;
  void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents, float duration,
                    float renewTime, bool isTest) override;
  int GetVersionCode() override;
  void ShowYoutube(const std::string& url) override;
  void OpenWebAppView(const std::string& url) override;
  void ShowIntroVideo() override;
  bool IsShowConsentForm() const override;
  void GdprSetting() override;
  bool IsGdprSettingRequired() override;

  // The plugin's messages. Receive passes one on by its name.
  void Receive(const std::string& message, const std::string& payload);
  // AdmobPlugin sends this first when consent is needed, and OnInitAdmob follows once the consent
  // card has closed.
  void ShowConsentForm(const std::string& payload);
  void OnInitAdmob(const std::string& payload);
  // The payload is the banner's last measured height as text, "0" before one has been on screen.
  void OnSuccessAddBanner(const std::string& payload);
  // Comes again whenever the measured height changes, for instance after the window is resized, so
  // one banner can cause several.
  void OnAdBannerOpen(const std::string& payload);
  void OnFailedAddBanner(const std::string& payload);
  void BannerHeight(const std::string& payload);
  void OnAdBannerClicked(const std::string& payload);
  void OnAdBannerClosed(const std::string& payload);
  void OpenInterstitial(const std::string& payload);
  void ClosedInterstitial(const std::string& payload);
  // The payload is the second argument of the showReward call, handed back unchanged.
  void RewardCallback(const std::string& payload);
  void OnIntroVideoFinished(const std::string& payload);

  // Offered by the plugin beyond the bridge's interface.
  std::string GetCountry();
  void ShowCompanyPage();
  // UtilPlugin answers showAppPage without arguments by taking the device's own package name.
  void ShowAppPage();
  bool IsWifiConnected();
  void OpenSetting();

 protected:
  void OnCreate() override;

 private:
  void AddBannerAd();
  void ShowBannerAd();
  void HideBannerAd();
  void LoadInterstitialAd();
  void ShowInterstitialAd();
  void LoadRewardAd();
  void ShowRewardAd(const std::string& rewardType);

  void PassOnPackage(std::string_view method, const std::string& identifier);
  void PassOnLink(std::string_view method, const std::string& url);

  // Screen pixels, whereas GetBannerHeight answers in world units.
  int _bannerPixelHeight = 0;
  Ref<Plugin> _utilInstance;
  Ref<Plugin> _admobManagerInstance;
  Action _interstitialAdClosed;
  Callback<const std::string&> _rewardAdCallback;
  bool _isShowConsentForm = false;
};

}  // namespace Tarvo::Module::Native
