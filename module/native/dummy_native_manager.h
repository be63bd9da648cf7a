/*
 * Declares a bridge that fulfils the same two roles as AndroidManager, taking requests and holding
 * the intro's listeners, but has no Plugin behind it. Its state is a single height, which a scene
 * can set through Describe.
 */
#pragma once

#include "module/native/native_event.h"
#include "module/native/native_message_bridge.h"

namespace Tarvo::Module::Native {

// A bridge without a plugin, which only logs what it is asked. A scene may carry one; NativeManager never chooses it.
class DummyNativeManager : public NativeEvent, public INativeMessageBridge {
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
  // Not part of INativeMessageBridge, so it can be reached through this type but not through the
  // interface.
  void PopupApp(const std::string& appId);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  // Both GetBannerHeight overloads return this as it stands; set it to lay out a scene as if a
  // banner were there.
  int _bannerPixelHeight = 0;
};

}  // namespace Tarvo::Module::Native
