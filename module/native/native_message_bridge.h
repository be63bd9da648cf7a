#pragma once

#include <string>

#include "module/module.h"
#include "platform/core/callback.h"

namespace Tarvo::Module::Native {

// What the game may ask of the native plugin. Only http and https links and well-formed package names are passed on.
class INativeMessageBridge {
 public:
  virtual ~INativeMessageBridge() = default;

  virtual void MoreApp(const std::string& identifier) = 0;
  virtual void ShowAppPage(const std::string& identifier) = 0;
  // "on" shows it and "off" hides it.
  virtual void BannerAd(const std::string& action) = 0;
  // These two show one for "on". A second call before it has closed replaces the callback.
  virtual void InterstitialAd(const std::string& action, Action onClosed) = 0;
  virtual void RewardAd(const std::string& action, const std::string& type, Callback<const std::string&> onClosed) = 0;
  // In world units, for the main camera or for one of that half height and a screen of so many pixels.
  virtual float GetBannerHeight() const = 0;
  virtual float GetBannerHeight(float unitHeight, float screenHeight) const = 0;
  virtual void OpenWebView(const std::string& url) = 0;
  virtual void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents,
                            float duration, float renewTime, bool isTest) = 0;
  virtual int GetVersionCode() = 0;
  virtual void ShowYoutube(const std::string& url) = 0;
  virtual void OpenWebAppView(const std::string& url) = 0;
  // NativeEvent tells of its end.
  virtual void ShowIntroVideo() = 0;
  virtual bool IsShowConsentForm() const = 0;
  virtual void GdprSetting() = 0;
  virtual bool IsGdprSettingRequired() = 0;
};

}  // namespace Tarvo::Module::Native
