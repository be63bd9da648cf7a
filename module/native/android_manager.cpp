/*
 * Carries the game's calls to two native plugins, one for general device functions and one for
 * advertising, and brings their messages back. OnCreate adds both, connects them to Receive and
 * only then initializes them. Receive finds a message's handler by name, and the handlers keep the
 * banner height and the consent flag or run the callback that an earlier call stored. The first
 * ads are requested when OnInitAdmob arrives, not at creation. A call to a plugin that is not
 * there does nothing and gives a null value.
 */
#include "module/native/android_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "module/core/push_data.h"
#include "module/native/constant.h"
#include "module/native/native_manager.h"
#include "module/native/plugin/admob_plugin.h"
#include "module/native/plugin/util_plugin.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/device/device.h"
#include "platform/net/url.h"
#include "platform/render/camera.h"

namespace Tarvo::Module::Native {
namespace {

using Constant::AosAdmob;

// Ties the name of a message to the method that handles it; the payload is handed over as text,
// and the handler reads from it what it needs.
struct Message {
  std::string_view name;
  void (AndroidManager::*handler)(const std::string&);
};

// Receive compares these names exactly, so they must match what the plugins send, letter for
// letter. A new handler needs a row here, or its message is logged as unknown and dropped.
constexpr auto kMessages = std::to_array<Message>({
    {"ShowConsentForm", &AndroidManager::ShowConsentForm},
    {"OnInitAdmob", &AndroidManager::OnInitAdmob},
    {"OnSuccessAddBanner", &AndroidManager::OnSuccessAddBanner},
    {"OnAdBannerOpen", &AndroidManager::OnAdBannerOpen},
    {"OnFailedAddBanner", &AndroidManager::OnFailedAddBanner},
    {"BannerHeight", &AndroidManager::BannerHeight},
    {"OnAdBannerClicked", &AndroidManager::OnAdBannerClicked},
    {"OnAdBannerClosed", &AndroidManager::OnAdBannerClosed},
    {"OpenInterstitial", &AndroidManager::OpenInterstitial},
    {"ClosedInterstitial", &AndroidManager::ClosedInterstitial},
    {"RewardCallback", &AndroidManager::RewardCallback},
    {"OnIntroVideoFinished", &AndroidManager::OnIntroVideoFinished},
});

// Names the game's window to the plugin.
constexpr const char* kMainActivity = "currentActivity";

// Null when the plugin is not there.
Json Call(const Ref<Plugin>& plugin, std::string_view method, const Plugin::Arguments& arguments = {}) {
  return plugin ? plugin->Call(method, arguments) : Json();
}

Json CallAndLog(const Ref<Plugin>& plugin, std::string_view caller, std::string_view method,
                const Plugin::Arguments& arguments = {}) {
  // `caller` serves the log alone. Without the plugin nothing is logged, since no call is made.
  if (plugin) Log::Info("{0}() Call native android-method {1}", caller, method);
  return Call(plugin, method, arguments);
}

std::string ChooseUnit(const std::string& configured, const char* testUnit) {
  // The condition groups as (empty or debug build), so a configured unit is used only in a build
  // that is not a debug one. In a debug build the test unit wins even when a unit is configured.
  std::string unit = configured.empty() || Device::IsDebugBuild() ? testUnit : configured;
  Log::Info("{0}", unit);
  return unit;
}

// Loading and showing both take the unit from here, so an ad is shown under the same unit it was
// loaded for. The same goes for the reward ad below.
std::string InterstitialUnit() { return ChooseUnit(NativeManager::INTERSTITIAL_ID(), AosAdmob::INTERSTITIAL_FOR_TEST); }
std::string RewardUnit() { return ChooseUnit(NativeManager::REWARD_ID(), AosAdmob::REWARD_FOR_TEST); }

// Two or more words joined by dots, each a letter followed by letters, digits and underscores.
bool IsPackageName(std::string_view name) {
  // Bytes from 0x80 up are refused before isalnum sees them, so letters outside ASCII never count,
  // whatever the locale.
  const auto isWordCharacter = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) != 0 || c == '_'); };
  const auto isWord = [&](const std::string& word) {
    // all_of is true for an empty word, hence the separate test. Its place in front matters too:
    // once it holds, the first character is ASCII and a valid argument for isalpha.
    return std::all_of(word.begin(), word.end(), isWordCharacter) && !word.empty() && std::isalpha(word[0]) != 0;
  };
  const std::vector<std::string> words = Split(name, '.');
  // "com.example.app" passes; "example" has too few words, and in "com.1app" the second word
  // starts with a digit.
  return words.size() >= 2 && std::all_of(words.begin(), words.end(), isWord);
}

}  // namespace

void AndroidManager::OnCreate() {
  Log::Info("AndroidManager : setting up");
  Log::Info("AndroidManager : looking for {0} and {1}", UtilPlugin::kClassName, AdmobPlugin::kClassName);
  _utilInstance = Add<UtilPlugin>();
  _admobManagerInstance = Add<AdmobPlugin>();
  // Connected before the init calls below, so a message sent during them already finds its
  // receiver. Both plugins share that receiver, so a message name must mean the same from either.
  _utilInstance->onMessage = _admobManagerInstance->onMessage = Then(&AndroidManager::Receive);

  Log::Info("UtilInit() Call native android-method Init");
  Call(_utilInstance, "init", {kMainActivity});
  Log::Info("AdmobInit() Call android-native method Init");
  Call(_admobManagerInstance, "init", {kMainActivity, false});
}

// --- The utility plugin ---

void AndroidManager::MoreApp(const std::string& identifier) { PassOnPackage("moreApp", identifier); }
void AndroidManager::ShowAppPage(const std::string& identifier) { PassOnPackage("showAppPage", identifier); }
void AndroidManager::ShowYoutube(const std::string& url) { PassOnLink("showYoutube", url); }
void AndroidManager::OpenWebAppView(const std::string& url) { PassOnLink("openWebAppView", url); }

void AndroidManager::OpenWebView(const std::string& url) {
  // This only adds a line to the log. The call goes on, and Call does nothing without the plugin.
  if (!_utilInstance) Log::Error("_utilInstance is Null");
  PassOnLink("openWebView", url);
}

// The native side gets an identifier only if it has the form of a package name. Otherwise the
// request is dropped with a warning, and the caller is not told.
void AndroidManager::PassOnPackage(std::string_view method, const std::string& identifier) {
  if (IsPackageName(identifier)) {
    Call(_utilInstance, method, {identifier});
  } else {
    Log::Warning("{0}: \"{1}\" is not a package name", method, identifier);
  }
}

// Works like PassOnPackage, but for links: what IsWebUrl refuses is logged and does not reach the
// plugin.
void AndroidManager::PassOnLink(std::string_view method, const std::string& url) {
  if (IsWebUrl(url)) {
    Call(_utilInstance, method, {url});
  } else {
    Log::Warning("{0}: \"{1}\" is not an http or https link", method, url);
  }
}

// Returns nothing about the video itself; its end is reported later by the message
// OnIntroVideoFinished.
void AndroidManager::ShowIntroVideo() {
  if (!_utilInstance) Log::Error("_utilInstance is Null");
  Call(_utilInstance, "showIntroVideo");
}

void AndroidManager::SetLocalPush(const std::string& key, const std::string& title, const std::string& contents,
                                  float duration, float renewTime, bool isTest) {
  // The values are matched by position, so their order has to follow that of PushData.
  const std::string json = Core::PushData{key, title, contents, duration, renewTime, isTest}.SaveToJson();
  Log::Info("Json Data >> {0}", json);
  Call(_utilInstance, "setLocalPush", {json});
}

int AndroidManager::GetVersionCode() {
  const int code = CallAndLog(_utilInstance, "GetVersionCode", "getVersion").AsInt();
  Log::Info("version : {0}", code);
  return code;
}

std::string AndroidManager::GetCountry() {
  return CallAndLog(_utilInstance, "GetCountry", "getContury").AsString("AOS");
}
void AndroidManager::ShowCompanyPage() { CallAndLog(_utilInstance, "ShowCompanyPage", "showCompanyPage"); }
// Takes no identifier, unlike the overload above, so there is nothing to check first.
void AndroidManager::ShowAppPage() { CallAndLog(_utilInstance, "ShowAppPage", "showAppPage"); }
bool AndroidManager::IsWifiConnected() {
  return CallAndLog(_utilInstance, "IsWifiConnected", "isWifiConnected").AsBool();
}
void AndroidManager::OpenSetting() { CallAndLog(_utilInstance, "OpenSetting", "openSetting"); }

// --- The advertising plugin ---

void AndroidManager::BannerAd(const std::string& action) {
  // Any word other than "on" and "off" does nothing.
  if (action == "on") ShowBannerAd();
  if (action == "off") HideBannerAd();
}

void AndroidManager::InterstitialAd(const std::string& action, Action onClosed) {
  // For any other action `onClosed` is dropped without being run or stored.
  if (action != "on") return;
  // Stored before the ad is shown, because ShowInterstitialAd runs it at once when the plugin is
  // missing. There is room for one callback, so a further call replaces one that is still waiting.
  _interstitialAdClosed = std::move(onClosed);
  ShowInterstitialAd();
}

void AndroidManager::RewardAd(const std::string& action, const std::string& type,
                              Callback<const std::string&> onClosed) {
  if (action != "on") return;
  // Must be in place before ShowRewardAd, which may answer within the call.
  _rewardAdCallback = std::move(onClosed);
  ShowRewardAd(type);
}

float AndroidManager::GetBannerHeight() const {
  const Ref<Camera> camera = Camera::Main();
  // Converts the height from pixels to the units of the main camera; without such a camera the
  // result is 0.
  return camera ? GetBannerHeight(camera->OrthographicSize(), static_cast<float>(Screen::Height())) : 0;
}

float AndroidManager::GetBannerHeight(float unitHeight, float screenHeight) const {
  // `unitHeight` is half the height of the view, hence the 2. With 5 units, a screen of 2000
  // pixels and a banner of 200, the result is 2 * 5 * (200 / 2000) = 1. The test keeps a height of
  // 0 out of the division.
  return screenHeight > 0 ? 2 * unitHeight * (static_cast<float>(_bannerPixelHeight) / screenHeight) : 0;
}

// True from the message ShowConsentForm until OnInitAdmob arrives.
bool AndroidManager::IsShowConsentForm() const { return _isShowConsentForm; }
void AndroidManager::GdprSetting() { Call(_admobManagerInstance, "gdprSetting"); }
bool AndroidManager::IsGdprSettingRequired() { return Call(_admobManagerInstance, "isGdprSettingRequired").AsBool(); }

void AndroidManager::AddBannerAd() {
  Log::Info("AddBannerAd() Call native android-method addBanner");
  Call(_admobManagerInstance, "addBanner", {ChooseUnit(NativeManager::BANNER_ID(), AosAdmob::BANNER_ID_FOR_TEST)});
}

void AndroidManager::ShowBannerAd() {
  Log::Info("ShowBannerAd() Call native android-method ShowBannerAd");
  Call(_admobManagerInstance, "showBannerView");
}

void AndroidManager::HideBannerAd() {
  Log::Info("HideBannerAd() Call native android-method HIdeBanner");
  Call(_admobManagerInstance, "hideBannerView");
}

void AndroidManager::LoadInterstitialAd() {
  // Logs the configured unit, which may differ from the one sent; ChooseUnit logs that one.
  Log::Info("LoadInterstitialAd() Call native android-method loadInterstitial : {0}", NativeManager::INTERSTITIAL_ID());
  Call(_admobManagerInstance, "loadInterstitial", {InterstitialUnit()});
}

void AndroidManager::LoadRewardAd() {
  Log::Info("LoadRewardAd() Call native android-method loadReward : {0}", NativeManager::REWARD_ID());
  Call(_admobManagerInstance, "loadReward", {RewardUnit()});
}

void AndroidManager::ShowInterstitialAd() {
  if (!_admobManagerInstance) {
    Log::Error(">> _admobManagerInstance is Null");
    // Without the plugin no ClosedInterstitial will come, so the callback runs here and a caller
    // that waits for the ad to close can go on.
    _interstitialAdClosed.Take()();
    return;
  }
  Log::Info(">> ShowInterstitialAd() Call native android-method showInterstitial");
  Call(_admobManagerInstance, "showInterstitial", {InterstitialUnit()});
}

void AndroidManager::ShowRewardAd(const std::string& rewardType) {
  if (!_admobManagerInstance) {
    Log::Error(">> _admobManagerInstance is Null");
    // The empty string stands in for the payload that RewardCallback would have brought.
    _rewardAdCallback.Take()("");
    return;
  }
  Log::Info(">> ShowRewardAd() Call native android-method showReward");
  Call(_admobManagerInstance, "showReward", {RewardUnit(), rewardType});
}

// --- Messages from the plugin ---

void AndroidManager::Receive(const std::string& message, const std::string& payload) {
  const auto known =
      std::find_if(kMessages.begin(), kMessages.end(), [&](const Message& m) { return m.name == message; });
  // Must come before the call below, as the end of the table has no handler to run.
  if (known == kMessages.end()) {
    Log::Error("AndroidManager has no message {0}", message);
    return;
  }
  (this->*known->handler)(payload);
}

void AndroidManager::ShowConsentForm(const std::string& /*payload*/) { _isShowConsentForm = true; }

void AndroidManager::OnInitAdmob(const std::string& /*payload*/) {
  // Initialization is done, so the form no longer counts as showing, and the three kinds of ads
  // can be requested.
  _isShowConsentForm = false;
  AddBannerAd();
  LoadInterstitialAd();
  LoadRewardAd();
}

// The payload is the banner's height in pixels, written as text, so it can go straight on to
// BannerHeight.
void AndroidManager::OnSuccessAddBanner(const std::string& payload) {
  Log::Info("OnSuccessAddBanner => bannerHeight : {0}", payload);
  BannerHeight(payload);
}

void AndroidManager::OnAdBannerOpen(const std::string& payload) {
  Log::Info("OnAdBannerOpen => bannerHeight : {0}", payload);
  BannerHeight(payload);
}

void AndroidManager::OnFailedAddBanner(const std::string& payload) {
  Log::Info("OnFailedAddBanner => msg : {0}", payload);
  // The payload is a message here and not a height. A banner that failed takes up no room, so 0 is
  // passed on in its place.
  BannerHeight("0");
}

void AndroidManager::BannerHeight(const std::string& payload) {
  Log::Info("BannerHeight() Called by native android");
  Log::Info("Banner Height : {0}", payload);
  // A payload that is not a number leaves the last height in place: after "150", the text "abc"
  // still means 150.
  _bannerPixelHeight = ParseInt(payload).value_or(_bannerPixelHeight);
}

void AndroidManager::OnAdBannerClicked(const std::string& payload) {
  Log::Info("OnAdBannerClicked => msg : {0}", payload);
}
// Only logged; the stored banner height stays as it is.
void AndroidManager::OnAdBannerClosed(const std::string& payload) {
  Log::Info("OnAdBannerClosed => msg : {0}", payload);
}

void AndroidManager::OpenInterstitial(const std::string& payload) {
  Log::Info("OpenInterstitial() Called by native android :{0}", payload);
}

void AndroidManager::ClosedInterstitial(const std::string& payload) {
  Log::Info("ClosedInterstitial() Called by native android :{0}", payload);
  if (!_interstitialAdClosed) Log::Info("_interstitialAdClosed event null");
  // Runs what InterstitialAd stored, which is how the game learns that the ad is gone.
  _interstitialAdClosed.Take()();
}

void AndroidManager::RewardCallback(const std::string& payload) {
  Log::Info("RewardCallback() Called by native android :{0}", payload);
  if (!_rewardAdCallback) Log::Info("RewardCallback event null");
  // The payload reaches the callback unchanged, so its meaning is a matter between the plugin and
  // the caller of RewardAd.
  _rewardAdCallback.Take()(payload);
}

// Completes ShowIntroVideo: whoever listens to `introVideoEvent` learns here that the video is
// over.
void AndroidManager::OnIntroVideoFinished(const std::string& /*payload*/) { introVideoEvent(); }

}  // namespace Tarvo::Module::Native
