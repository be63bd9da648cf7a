/*
 * Runs the home screen itself: its pictures, its buttons and the start of the popup chain. The
 * first frame sets the art, fills the side ads and calls InitNotice, from which the chain carries
 * on by callbacks. Ads, popups and links all read the start-up data held by ServerManager through
 * StartUpData. Pressing play sets _isMovingToNextScene, which the picture callbacks of the chain
 * check before they open anything.
 */
#include "app_shell/home/home_scene.h"

#include "game/common/firebase_manager.h"
#include "module/native/native_manager.h"
#include "module/popup/popup_manager.h"
#include "module/popup/setting.h"
#include "module/server/server_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace Tarvo::Module::CommonScene {
namespace {

using Native::NativeManager;
using Popup::PopupManager;
using Server::ServerManager;

// The play button shrinks to nine tenths of its size and grows back.
constexpr float kPulseScale = 0.9f;
constexpr int kSettingTrack = 0;

}  // namespace

void HomeScene::Describe(Fields& fields) {
  fields("bg", bg);
  fields("bgSpine", bgSpine);
  fields("playImage", playImage);
  fields("playButton", playButton);
  fields("settingButton", settingButton);
  fields("backButton", backButton);
  fields("sideAds", sideAds);
  fields("hiddenBlock", hiddenBlock);
  fields("nextSceneName", nextSceneName);
}

const Server::InitData& HomeScene::StartUpData() { return ServerManager::Instance().initResponse().data; }

void HomeScene::OnEnable() {
  // OnDisable clears these handlers again; otherwise a second enable would make one press act
  // twice.
  playButton->onClick.Add(Then(&HomeScene::OnButtonPlay));
  settingButton->onClick.Add(Then(&HomeScene::OnButtonSetting));
  backButton->onComplete.Add(Then(&HomeScene::OnButtonBack));
}

void HomeScene::OnDisable() {
  // Each button is tested first, as it may be gone already when the scene is torn down.
  if (playButton) playButton->onClick.Clear();
  if (settingButton) settingButton->onClick.Clear();
  if (backButton) backButton->onComplete.Clear();
}

void HomeScene::OnFirstFrame() {
  InitHomeResources();
  InitSideAds(/*canRetry=*/true);
  // Does not wait for a repeated start-up request from InitSideAds; the chain works with the data
  // that is there now.
  InitNotice();
  ServerManager::Instance().LogShowRequest(/*home=*/1, /*list=*/0, /*banner=*/0, /*popup=*/0, "");
  Tween::Scale(playButton, kPulseScale, BUTTON_LOOP_INTERVAL).Linear().Yoyo();
}

void HomeScene::InitHomeResources() {
  bg->SetSprite(Sprite::Named("CommonScene/home_back"));
  playImage->SetSprite(Sprite::Named("CommonScene/button_start"));
  bgSpine->SetRig("CommonScene/home_spine/home_SkeletonData");
}

void HomeScene::InitSideAds(bool canRetry) {
  const Server::InitData& data = StartUpData();
  // No start-up data: hide the ads and ask the service once more. The reply comes back here with
  // canRetry false, so a second failure ends the attempts.
  if (!data) {
    sideAds->SetActive(false);
    if (!canRetry) return;
    // Never in a release build, where the log would come to hold a typed review.
    if (Device::IsDebugBuild()) ServerManager::Instance().ShowLog = true;
    return ServerManager::Instance().InitRequest(Then(&HomeScene::InitSideAds, false));
  }

  const Server::UseMores& use = data.init.use_mores;
  if (!use) return;
  // One part in use is enough to keep the ads; they are hidden only when all three are 0.
  if (use.youtube == 0 && use.home_apps == 0 && use.more_apps == 0) {
    Log::Info("홈화면 좌측 타르보광고 비활성화");
    return sideAds->SetActive(false);
  }
  sideAds->Init(use, data.youtube, data.apps);
}

void HomeScene::OnButtonPlay() {
  ReportEntry("home_start");
  // Set before the load is asked for, so that a picture arriving in between opens no popup.
  _isMovingToNextScene = true;
  Scenes::Load(nextSceneName);
  Game::Wardling::Scripts::Common::FirebaseManager::Instance().ContentsPlayTimeStart();
}

void HomeScene::OnButtonSetting() {
  // The review entry passes CloseSettingPopup along as onSend, so the settings stay until a
  // written review has had its reply. The privacy address is read when its button is pressed, not
  // now.
  _settingPopup = PopupManager::Instance().Extension().CreateSettingOrNull(
      PackText("review"), PackText("privacypolicy"), "GDPR",
      Then(&HomeScene::ShowReviewStarPopup, Action(Then(&HomeScene::CloseSettingPopup))),
      Then([] { NativeManager::NativeBridge().OpenWebView(StartUpData().privacy_url); }),
      Then([] { NativeManager::NativeBridge().GdprSetting(); }), kSettingTrack, /*canRewind=*/true);
  // The cast gives nothing if no settings popup was made. The GDPR button shows only where the
  // native side says that it is required.
  if (const auto setting = _settingPopup.As<Popup::Scripts::Types::Setting>()) {
    setting->GdprSettingButtonSetActive(NativeManager::NativeBridge().IsGdprSettingRequired());
  }
}

// By the time of a reply it may have been closed, or covered by another popup.
void HomeScene::CloseSettingPopup() {
  if (PopupManager::Instance().IsOnTop(_settingPopup)) PopupManager::Instance().DestroyPopup();
}

void HomeScene::OnButtonBack() {
  Log::Info("OnButtonBack");
  // Back only asks; the app quits from the confirm button.
  PopupManager::Instance().Extension().CreateAppExitOrNull(PackText("exit_app"), PackText("confirm"),
                                                           Then(&HomeScene::Quit));
}

void HomeScene::Quit() { Device::Quit(); }

}  // namespace Tarvo::Module::CommonScene
