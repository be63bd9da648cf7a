/*
 * Answers the bridge's calls without any plugin, by logging them or returning fixed values.
 * Interstitials and rewards run their callback inside the call itself, where the real plugin
 * answers in a later frame. OpenWebView is the one request that also reaches the device.
 */
#include "module/native/dummy_native_manager.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/fields.h"

namespace Tarvo::Module::Native {
namespace {

// The inner Format fills the pattern first, so {0} in a pattern means the first argument given
// here and not the class name's prefix.
template <class... Args>
void Say(std::string_view pattern, const Args&... arguments) {
  Log::Info("DummyNativeManager - {0}", Format(pattern, arguments...));
}

}  // namespace

// Nothing in this class assigns the height, so it stays 0 unless the described field is given
// another value.
void DummyNativeManager::Describe(Fields& fields) { fields("bannerPixelHeight", _bannerPixelHeight); }

void DummyNativeManager::OnCreate() {
  Say("setting up");
  Say("no plugin is called");
}

void DummyNativeManager::MoreApp(const std::string& identifier) { Say("MoreApp() {0}", identifier); }
void DummyNativeManager::ShowAppPage(const std::string& identifier) { Say("ShowAppPage() {0}", identifier); }
void DummyNativeManager::BannerAd(const std::string& action) { Say("BannerAd() {0}", action); }

void DummyNativeManager::InterstitialAd(const std::string& action, Action onClosed) {
  Say("InterstitialAd() {0}", action);
  // Runs for any action, "off" included, and before this call returns, so the caller must have its
  // own state ready beforehand.
  onClosed();
}

void DummyNativeManager::RewardAd(const std::string& action, const std::string& type,
                                  Callback<const std::string&> onClosed) {
  Say("RewardAd() {0}", action);
  // The requested type comes straight back as the reward: RewardAd("on", "coin", f) ends in
  // f("coin").
  onClosed(type);
}

float DummyNativeManager::GetBannerHeight() const { return static_cast<float>(_bannerPixelHeight); }
// Both sizes are ignored, so the two overloads give the same number.
float DummyNativeManager::GetBannerHeight(float /*unitHeight*/, float /*screenHeight*/) const {
  return GetBannerHeight();
}

void DummyNativeManager::OpenWebView(const std::string& url) {
  Say("OpenWebView() {0}", url);
  Device::OpenLink(url);
}

void DummyNativeManager::SetLocalPush(const std::string& /*key*/, const std::string& /*title*/,
                                      const std::string& /*contents*/, float /*duration*/, float /*renewTime*/,
                                      bool /*isTest*/) {
  Say("SetLocalPush()");
}

int DummyNativeManager::GetVersionCode() { return 0; }
void DummyNativeManager::ShowYoutube(const std::string& url) { Say("ShowYoutube({0})", url); }
void DummyNativeManager::OpenWebAppView(const std::string& url) { Say("OpenWebAppView({0})", url); }
void DummyNativeManager::ShowIntroVideo() { Say("ShowIntroVideo()"); }
bool DummyNativeManager::IsShowConsentForm() const { return false; }
void DummyNativeManager::GdprSetting() {}
// Agrees with IsShowConsentForm: no form is shown and none is required, which leaves GdprSetting
// nothing to do.
bool DummyNativeManager::IsGdprSettingRequired() { return false; }
void DummyNativeManager::PopupApp(const std::string& appId) { Say("PopupApp({0})", appId); }

}  // namespace Tarvo::Module::Native
