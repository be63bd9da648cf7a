/*
 * Connects the buttons of a developer's scene to the native bridge and the ads controller, so that
 * each feature can be tried by hand. Describe binds the buttons and the texts that some of them
 * send, and OnFirstFrame then adds one click handler to each button.
 */
#include "app_shell/developer/sample_scene.h"

#include "module/native/constant.h"
#include "module/native/native_manager.h"
#include "module/services/admob_controller.h"
#include "platform/core/log.h"

namespace {

using Tarvo::Module::Native::NativeManager;
using Tarvo::Module::Native::Constant::AosAdmob;
using Tarvo::Module::Services::AdmobController;

constexpr float kPushDuration = 80000;
constexpr float kPushRenewTime = 60000;

auto& Bridge() { return NativeManager::NativeBridge(); }

void LogReward(const std::string& type) { platform::Log::Info("RewardType : {0}", type); }

}  // namespace

void SampleScene::Describe(platform::Fields& fields) {
  // The quoted names are the ones that fields are bound by; they differ from the members for the
  // last four, where "termsUrl" fills _termsUrl.
  fields("btnWebView", btnWebView);
  fields("btnSetPush", btnSetPush);
  fields("btnInterstitial", btnInterstitial);
  fields("btnPopup", btnPopup);
  fields("btnYoutube", btnYoutube);
  fields("btnWebAppView", btnWebAppView);
  fields("btnReward", btnReward);
  fields("termsUrl", _termsUrl);
  fields("storeId", _storeId);
  fields("channelUrl", _channelUrl);
  fields("searchUrl", _searchUrl);
}

void SampleScene::OnFirstFrame() {
  // Both accessors give references, so this replaces the ad ids held by NativeManager. It comes
  // before the handlers are added, so a press here asks for a test ad.
  NativeManager::INTERSTITIAL_ID() = AosAdmob::INTERSTITIAL_FOR_TEST;
  NativeManager::REWARD_ID() = AosAdmob::REWARD_FOR_TEST;

  btnWebView->onClick.Add(Then([this] { Bridge().OpenWebView(_termsUrl); }));
  btnSetPush->onClick.Add(Then([] {
    Bridge().SetLocalPush("abc1234", "핌로", "안녕하세요 반가워요.", kPushDuration, kPushRenewTime, /*isTest=*/false);
  }));
  btnInterstitial->onClick.Add(Then([] { Bridge().InterstitialAd("on", {}); }));
  btnPopup->onClick.Add(Then([this] { Bridge().ShowAppPage(_storeId); }));
  btnYoutube->onClick.Add(Then([this] { Bridge().ShowYoutube(_channelUrl); }));
  btnWebAppView->onClick.Add(Then([this] { Bridge().OpenWebAppView(_searchUrl); }));
  btnReward->onClick.Add(Then([this] { AdmobController::ShowRewardAds("TestType", Then(&LogReward)); }));
}
