// The popups that greet a visit to the home screen: the notice, the affiliate events, and one of the maker's other
// apps.
#include "app_shell/home/home_scene.h"
#include "app_shell/home/stored_time.h"
#include "app_shell/more_app/promotion.h"
#include "module/native/links.h"
#include "module/native/native_manager.h"
#include "module/popup/message_popup.h"
#include "module/popup/popup_manager.h"
#include "module/server/server_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"

namespace Tarvo::Module::CommonScene {
namespace {

using Popup::PopupManager;
using Server::AffiliateEvent;
using Server::ServerManager;

// The service marks a new round of something with a new number.
bool DiffersFromStored(std::string_view key, std::int64_t mark) { return Store::GetString(key, "-1") != ToText(mark); }

// For a popup whose texts come from the service.
void ShowTagsAsTyped(const Ref<Popup::PopupBase>& popup) {
  // This reaches every label under the popup, so the app's own captions, such as that of the
  // confirm button, turn plain as well.
  for (const Ref<Label>& label : popup->GetAllInChildren<Label>()) label->SetRich(false);
}

}  // namespace

void HomeScene::InitNotice() {
  // Presses are blocked only if start-up data has arrived. InitReviewInduce, the last link of the
  // chain, lifts the block, so each path through the chain has to end there.
  hiddenBlock->SetActive(static_cast<bool>(ServerManager::Instance().initResponse()));
  if (!IsShowNoticePopup()) return InitAffiliate();

  // Stored when the notice is shown, not when it is confirmed, so quitting with the notice open
  // still counts as having seen it.
  Store::SetString(NOTICE_TIME_KEY, ToText(Device::UnixMillis()));
  const auto popup = PopupManager::Instance().Extension().CreateNotificationOrNull(
      StartUpData().init.notice_info.text, PackText("confirm"), Then(&HomeScene::OnNoticeConfirmed));
  ShowTagsAsTyped(popup);
  // The next link starts from the confirm button. Closing the notice by an exit button would leave
  // the chain standing.
  popup->SetActiveExitButton(false);
}

bool HomeScene::IsShowNoticePopup() {
  const Server::NoticeInfo& notice = StartUpData().init.notice_info;
  // Both sides are in milliseconds: an interval of 86400000 holds the notice back for a day. If it
  // was never shown, the stored time counts as 0 and the passed time is the whole Unix time.
  return !notice.tbl_key.empty() && GetPassedTimeSecFromShowNotice() > notice.interval;
}

std::int64_t HomeScene::GetPassedTimeSecFromShowNotice() {
  return Device::UnixMillis() - StoredTime(NOTICE_TIME_KEY).value_or(0);
}

void HomeScene::OnNoticeConfirmed() {
  PopupManager::Instance().DestroyPopup();
  InitAffiliate();
}

// With no event due, the routine goes straight on to InitFrontAd.
void HomeScene::InitAffiliate() { StartRoutine(CShowAffiliatePopup(GetShowAffiliateList())); }

std::vector<AffiliateEvent> HomeScene::GetShowAffiliateList() {
  const std::int64_t now = Device::UnixMillis();
  std::vector<AffiliateEvent> due;
  for (const AffiliateEvent& event : StartUpData().init.event_info) {
    if (!event) continue;
    const std::string resetKey = AFFILIATE_RESET_TIME_KEY + event.tbl_key;
    const std::string lastShowKey = AFFILIATE_LAST_SHOW_TIME + event.tbl_key;
    // A changed fix_date starts a new round: the old show time is dropped and the event is due at
    // once, whatever its interval. Within a round, an event with an interval of 3600000 that was
    // shown at 10:00 is due again after 11:00.
    if (DiffersFromStored(resetKey, event.fix_date)) {
      Store::Delete(lastShowKey);
      Store::SetString(resetKey, ToText(event.fix_date));
      due.push_back(event);
    } else if (now - StoredTime(lastShowKey).value_or(now) > event.interval) {
      due.push_back(event);
    }
  }
  return due;
}

// Takes the list by value, because the routine lives on across frames while the caller's list is a
// temporary.
Routine HomeScene::CShowAffiliatePopup(std::vector<AffiliateEvent> events) {
  for (const AffiliateEvent& event : events) {
    // Cleared before the download is asked for, so that a close cannot be overwritten. The loop
    // below then holds back the next event until this popup is gone.
    _isAffiliateClosed = false;
    ServerManager::Instance().DownloadSprite(event.img_url, Then(&HomeScene::OnAffiliatePicture, event));
    Store::SetString(AFFILIATE_LAST_SHOW_TIME + event.tbl_key, ToText(Device::UnixMillis()));
    while (!_isAffiliateClosed) co_await Wait::NextFrame();
  }
  InitFrontAd();
}

void HomeScene::OnAffiliatePicture(const AffiliateEvent& event, const Sprite& picture) {
  // The picture may arrive after the play button was pressed, and a popup must not open over a
  // scene that is being left.
  if (_isMovingToNextScene) return;
  ServerManager::Instance().LogEventRequest(event.event_name, "show");
  const auto popup = PopupManager::Instance().Extension().CreateAffiliateOrNull(
      picture, event.btn_text, Then(&HomeScene::OnAffiliateButton, event));
  ShowTagsAsTyped(popup);
  // Bound to the popup's end and not to its button, so the chain goes on however the popup is
  // closed.
  popup->onDestroyed.Add(Then([this] { _isAffiliateClosed = true; }));
}

void HomeScene::OnAffiliateButton(const AffiliateEvent& event) {
  Native::OpenLink(event.event_link);
  PopupManager::Instance().DestroyPopup();
  ServerManager::Instance().LogEventRequest(event.event_name, "click");
}

void HomeScene::InitFrontAd() {
  // Comes first, because a new round deletes the two stored values that the steps below read.
  // GetProperPopupInfo comes last, because asking it already moves the rotation on.
  CheckPopUpResetTime();
  if (UseTarvoAppPopup() && IsTimeToShowTarvoApp()) {
    if (const auto info = GetProperPopupInfo(GetValidTarvoAppPopupList())) return ShowTarvoAppPopup(*info);
  }
  InitReviewInduce();
}

void HomeScene::CheckPopUpResetTime() {
  const std::vector<Server::Popup> popups = GetValidTarvoAppPopupList();
  // The first popup speaks for the whole list: its fix_date alone decides whether a new round has
  // begun.
  if (popups.empty() || !DiffersFromStored(POPUP_RESET_TIME_KEY, popups.front().fix_date)) return;
  Store::Delete(POPUP_APPEAR_KEY);
  Store::Delete(TARVO_POPUP_SHOW_IDX_KEY);
  Store::SetString(POPUP_RESET_TIME_KEY, ToText(popups.front().fix_date));
}

bool HomeScene::UseTarvoAppPopup() { return StartUpData().init.use_popup == 1; }

// With "7" stored, a reset_popup of 7 keeps the popup away, and 8 lets it appear once more.
bool HomeScene::IsTimeToShowTarvoApp() { return DiffersFromStored(POPUP_APPEAR_KEY, StartUpData().init.reset_popup); }

std::vector<Server::Popup> HomeScene::GetValidTarvoAppPopupList() {
  std::vector<Server::Popup> popups = ::MoreApp::OtherApps(StartUpData().popup);
  // The package name is what the popup's button opens in the store, so an entry without one is of
  // no use.
  std::erase_if(popups, [](const Server::Popup& popup) { return popup.package_name.empty(); });
  return popups;
}

std::optional<Server::Popup> HomeScene::GetProperPopupInfo(std::vector<Server::Popup> popups) {
  if (popups.empty()) return std::nullopt;
  ::MoreApp::SortByViewOrder(popups);
  // The stored index is that of the next popup to show. With three popups the visits get 0, 1 and
  // 2; the 3 stored after that is out of range and starts again at 0. The same check covers a list
  // that has become shorter. Sorting first gives the index a steady order to count in.
  int index = Store::GetInt(TARVO_POPUP_SHOW_IDX_KEY);
  if (index < 0 || index >= std::ssize(popups)) index = 0;
  Store::SetInt(TARVO_POPUP_SHOW_IDX_KEY, index + 1);
  return popups[index];
}

void HomeScene::ShowTarvoAppPopup(const Server::Popup& info) {
  Log::Info("{0} >> PopUp PackageName : {1} , Img URL : {2} , PopupTitle : {3}", Name(), info.package_name,
            info.img_url, info.img_text);
  ServerManager::Instance().DownloadSprite(info.img_url, Then(&HomeScene::OnTarvoAppPicture, info));
  Log::Info(">>>> Show PopUp ResetTime : {0}", StartUpData().init.reset_popup);
  // Stored without waiting for the picture, so a failed download also uses up this showing.
  Store::SetString(POPUP_APPEAR_KEY, ToText(StartUpData().init.reset_popup));
}

void HomeScene::OnTarvoAppPicture(const Server::Popup& info, const Sprite& picture) {
  if (_isMovingToNextScene) return;
  // Without a picture there is no popup whose end could continue the chain, so it continues here.
  if (!picture) return InitReviewInduce();
  ServerManager::Instance().LogShowRequest(/*home=*/0, /*list=*/0, /*banner=*/0, /*popup=*/1, info.package_name);
  const auto popup = PopupManager::Instance().Extension().CreateAdvertisementOrNull(
      picture, info.img_text, PackText("goto_store"), Then(&HomeScene::OnTarvoAppButton, info.package_name));
  popup->SetExitButton(Then([] { ReportEntry("popup_close"); }));
  // Runs after the store button as well as after the exit button, since both end the popup.
  popup->onDestroyed.Add(Then(&HomeScene::InitReviewInduce));
}

void HomeScene::OnTarvoAppButton(const std::string& packageName) {
  Native::NativeManager::NativeBridge().ShowAppPage(packageName);
  PopupManager::Instance().DestroyPopup();
  ::MoreApp::ReportClick("popup_store", ::MoreApp::Place::Popup, packageName);
}

}  // namespace Tarvo::Module::CommonScene
