// The screen between start-up and the lobby. home_scene.cpp has its buttons, home_popup_chain.cpp the popups that
// greet a visit, and home_review.cpp the request for a rating.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app_shell/app_shell.h"
#include "app_shell/more_app/side_ads.h"
#include "module/core/custom_ui_button.h"
#include "module/popup/popup_base.h"
#include "module/server/records.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::CommonScene {

class HomeScene : public Component {
 public:
  static constexpr float BUTTON_LOOP_INTERVAL = 1.6f;
  static constexpr std::int64_t REVIEW_INTERVAL_SEC = 3600;

  // Keys of the store. An event's `tbl_key` follows those that end in "_".
  static constexpr const char* NOTICE_TIME_KEY = "notice_time";
  static constexpr const char* AFFILIATE_RESET_TIME_KEY = "affilate_reset_time_key_";
  static constexpr const char* AFFILIATE_LAST_SHOW_TIME = "affilate_last_show_time_";
  static constexpr const char* POPUP_RESET_TIME_KEY = "popup_reset_time_info";
  static constexpr const char* POPUP_APPEAR_KEY = "popup_appear_key";
  static constexpr const char* TARVO_POPUP_SHOW_IDX_KEY = "popup_prev_idx";
  static constexpr const char* REVIEW_SENT_KEY = "review_sent";
  static constexpr const char* REVIEW_TIME_KEY = "review_time";

  Ref<SpriteRenderer> bg;
  Ref<Skeleton> bgSpine;
  Ref<Image> playImage;
  Ref<Button> playButton, settingButton;
  Ref<Core::CustomUIButton> backButton;
  Ref<::MoreApp::SideAds> sideAds;
  Ref<Object> hiddenBlock;  // takes presses while the popup chain runs
  std::string nextSceneName;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

 private:
  static const Server::InitData& StartUpData();

  void InitHomeResources();
  void InitSideAds(bool canRetry);
  void OnButtonPlay();
  void OnButtonSetting();
  void OnButtonBack();
  void CloseSettingPopup();
  void Quit();

  // --- The popup chain: each Init starts the next when it is done ---
  void InitNotice();
  static bool IsShowNoticePopup();
  static std::int64_t GetPassedTimeSecFromShowNotice();  // in milliseconds, whatever its name says
  void OnNoticeConfirmed();

  void InitAffiliate();
  static std::vector<Server::AffiliateEvent> GetShowAffiliateList();
  Routine CShowAffiliatePopup(std::vector<Server::AffiliateEvent> events);
  void OnAffiliatePicture(const Server::AffiliateEvent& event, const Sprite& picture);
  void OnAffiliateButton(const Server::AffiliateEvent& event);

  void InitFrontAd();
  static void CheckPopUpResetTime();
  static bool UseTarvoAppPopup();
  static bool IsTimeToShowTarvoApp();
  static std::vector<Server::Popup> GetValidTarvoAppPopupList();
  static std::optional<Server::Popup> GetProperPopupInfo(std::vector<Server::Popup> popups);
  void ShowTarvoAppPopup(const Server::Popup& info);
  void OnTarvoAppPicture(const Server::Popup& info, const Sprite& picture);
  void OnTarvoAppButton(const std::string& packageName);

  // --- The rating ---
  void InitReviewInduce();
  void ShowReviewStarPopup(const Action& onSend);  // `onSend` runs when a written review has had its reply
  void OnStarChosen(const Action& onSend, int index);
  void SendReview(int stars, const Action& onSend, const Ref<Popup::PopupBase>& input);
  static void OnReviewReply(const Server::ReviewResponse& reply);
  static std::int64_t GetPassedTimeSecFromLastSend();

  bool _isMovingToNextScene = false;
  bool _isAffiliateClosed = false;
  Ref<Popup::PopupBase> _settingPopup;
};

}  // namespace Tarvo::Module::CommonScene
