/*
 * Runs start-up as two chains that meet in LoadNextScene: a least time on screen, and a connection
 * check followed by the init request, the language pack and the gates. Each chain sets its own
 * flag and then calls LoadNextScene, which returns until both are set, so the chain that ends last
 * moves the game on. A failed request or pack, maintenance and a forced update return before the
 * second flag is set, so the scene stays where it is. ServerManager holds the init reply, and the
 * later steps read it from there.
 */
#include "app_shell/start_up/splash_scene.h"

#include "app_shell/start_up/loading_bar_data.h"
#include "app_shell/start_up/privacy_policy_scene.h"
#include "module/localize/localize_resource_manager.h"
#include "module/native/links.h"
#include "module/native/native_manager.h"
#include "module/popup/popup_manager.h"
#include "module/server/server_manager.h"
#include "module/services/check_internet_connect.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/net/url.h"
#include "platform/scene/scenes.h"
#include "platform/store/store.h"
#include "platform/text/arabic.h"

namespace Tarvo::Module::CommonScene {
namespace {

using Localize::LocalizeResourceManager;
using Native::NativeManager;
using Popup::PopupManager;
using Server::InitResponse;
using Server::ServerManager;

constexpr float kLeastSeconds = 2;
constexpr std::string_view kBarResource = "CommonScene/loadingbar_data";

// Two to four numbers with dots between. As lists they compare as versions do: "1.2" is lower than "1.2.0".
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
  std::vector<int> version;
  for (const std::string& piece : Split(text, '.')) {
    const std::optional<int> number = ParseInt(piece);
    // One bad piece voids the whole text instead of counting as zero.
    if (!number || *number < 0) return std::nullopt;
    version.push_back(*number);
  }
  // So "7" and "1.2.3.4.5" give nothing, and IsForceUpdate then leaves the version text out of its
  // decision.
  if (version.size() < 2 || version.size() > 4) return std::nullopt;
  return version;
}

// So that an address cannot end the tag that it stands in.
std::string EscapeForLink(std::string_view url) {
  std::string escaped;
  for (const char c : url) {
    const std::string letter(1, c);
    // Only the characters that could close the tag or its quotes are encoded, so "<" becomes
    // "%3C". A percent sign passes as it is, which keeps an already encoded address from being
    // encoded twice.
    escaped += c == '<' || c == '>' || c == '"' ? PercentEncode(letter) : letter;
  }
  return escaped;
}

std::string TwoDigits(int number) { return Format(number < 10 ? "0{0}" : "{0}", number); }

// Takes the exit button away, so that the way on is the button that carries the callback. The
// creating calls may return null, hence the test.
void LeaveNoExit(const Ref<Popup::PopupBase>& popup) {
  if (popup) popup->SetActiveExitButton(false);
}

}  // namespace

void SplashScene::Describe(Fields& fields) {
  fields("bg", bg);
  fields("loadingBar", loadingBar);
  fields("loadingbarBack", loadingbarBack);
  fields("loadingbarFront", loadingbarFront);
  fields("nextScene", nextScene);
}

void SplashScene::OnCreate() {
  ReportEntry("splash");
  InitProgressBar();
  InitBackground();
  ServerManager::Instance().ShowLog = Device::IsDebugBuild();
  StartRoutine(CDelayTime());
  // The request to the server is not sent from here; it waits for this event.
  Get<Services::CheckInternetConnect>()->onInternetConnectChecked.Add(Then(&SplashScene::OnInternetConnectOk));
}

void SplashScene::InitProgressBar() {
  loadingBar->SetRange(0, 1);
  loadingBar->SetValue(0);
  const Data* resource = Assets::Find("resource", kBarResource);
  // A missing resource does not stop the start: the bar just keeps the colours it already has.
  if (!resource) return Log::Missing("resource", kBarResource);
  const auto colors = LoadingBarData::From(Json::Parse(resource->AsText()).value_or(Json()));
  loadingbarBack->SetColor(colors.background.ToColor());
  loadingbarFront->SetColor(colors.bar.ToColor());
}

void SplashScene::InitBackground() { bg->SetSprite(Sprite::Named("CommonScene/splash")); }

Routine SplashScene::CDelayTime() {
  co_await Wait::Seconds(kLeastSeconds);
  _isStart = true;
  // Returns without effect while the pack is still loading; the call in OnPackLoaded then does the
  // work.
  LoadNextScene();
}

void SplashScene::OnInternetConnectOk() { StartRoutine(CInitRequestToServer(Then(&SplashScene::LoadPack))); }

Routine SplashScene::CInitRequestToServer(Callback<bool> onResult) {
  // Cleared before the request goes out, so that a reply arriving during the call itself is not
  // wiped.
  _replied = false;
  ServerManager::Instance().InitRequest(Then([this] { _replied = true; }));
  while (NativeManager::NativeBridge().IsShowConsentForm()) co_await Wait::NextFrame();
  while (!_replied) co_await Wait::NextFrame();
  // By now the consent form has gone and the reply is in. The two waits run one after the other,
  // and a reply that came while the form was up was kept in the flag.
  const InitResponse& reply = ServerManager::Instance().initResponse();
  onResult(reply.success == "true" && reply.data);
}

void SplashScene::LoadPack(bool requestSucceeded) {
  if (!requestSucceeded) return ShowExceptionPopup();
  // The share goes straight to the slider, whose range InitProgressBar set to 0 to 1.
  LocalizeResourceManager::Instance().LoadBundleProcess(Then([this](float share) { loadingBar->SetValue(share); }),
                                                        Then(&SplashScene::OnPackLoaded));
}

void SplashScene::OnPackLoaded(bool success, const Localize::bundleRequestError& errorInfo) {
  loadingbarBack->SetActive(false);
  loadingbarFront->SetActive(false);
  if (!success) {
    const std::string message = errorInfo.GetErrorStringOrEmpty();
    return ShowBundleLoadExceptionPopup(message.empty() ? Localize::bundleRequestError::GetDefaultError() : message,
                                        "confirm");
  }
  // Loaded ahead of the gates, because their popups look up their wording with PackText.
  LocalizeResourceManager::Instance().LoadTextDataFromBundle(LocalizeResourceManager::kGameTextTable);

  // A stored reply may be old, so it locks nobody out.
  if (const ServerManager& server = ServerManager::Instance(); !server.isUseLocalData) {
    const InitResponse& reply = server.initResponse();
    // Maintenance comes first, so a player is not sent to the store for an update while the
    // service is closed.
    if (IsMaintenance(reply)) return ShowMaintenancePopup(reply.data.init.maintenance_info.end_date);
    if (IsForceUpdate(reply)) return ShowForceUpdatePopup(reply);
    SetLocalPush(reply);
  }
  _isBundleLoading = true;
  LoadNextScene();
}

bool SplashScene::IsMaintenance(const InitResponse& reply) {
  const Server::MaintenanceInfo& window = reply.data.init.maintenance_info;
  const std::int64_t now = ServerManager::Instance().CurrentTimeMS();
  // The window is half open: with a start of 1000 and an end of 2000, the times 1000 to 1999 lock
  // and 2000 does not. An end that has no calendar date cancels the lock, since the popup has to
  // print it.
  return reply.data.init.maintenance == 1 && window.start_date <= now && now < window.end_date &&
         GetDateTimeByMilliseconds(window.end_date);
}

bool SplashScene::IsForceUpdate(const InitResponse& reply) {
  // A version code that is too low decides alone, whatever the version texts say.
  if (NativeManager::NativeBridge().GetVersionCode() < reply.data.init.force_code) return true;
  const auto own = ParseVersion(Device::Version());
  const auto least = ParseVersion(reply.data.init.force_version);
  // Numbers are compared, not characters, so an own "1.9" is lower than a required "1.10". If
  // either text does not parse, no update is forced.
  return own && least && *own < *least;
}

void SplashScene::SetLocalPush(const InitResponse& reply) {
  for (const Server::LocalPush& push : reply.data.localpush) {
    if (push.tbl_key.empty() || push.tbl_key == "0") continue;
    NativeManager::NativeBridge().SetLocalPush(push.tbl_key, push.title, push.text, static_cast<float>(push.duration),
                                               static_cast<float>(push.renew_time), /*isTest=*/false);
  }
}

void SplashScene::ShowMaintenancePopup(std::int64_t endMillis) {
  const DateTime end = GetDateTimeByMilliseconds(endMillis).value_or(DateTime());
  std::string title = Format(PackText("maintenance"), end.year, TwoDigits(end.month), TwoDigits(end.day),
                             TwoDigits(end.hour), TwoDigits(end.minute));
  // Shaped after the numbers are filled in, so that the shaping works on the finished line.
  if (LocalizeResourceManager::Instance().isUseArabic) title = ShapeArabic(title);
  LeaveNoExit(PopupManager::Instance().Extension().CreateServiceExceptionOrNull(title, PackText("confirm"),
                                                                                Then(&SplashScene::Quit)));
}

void SplashScene::ShowForceUpdatePopup(const InitResponse& reply) {
  LeaveNoExit(PopupManager::Instance().Extension().CreateNotificationOrNull(
      PackText("update_latest"), PackText("confirm"),
      Then(&SplashScene::OpenStoreAndQuit, reply.data.init.store_link)));
}

void SplashScene::OpenStoreAndQuit(const std::string& storeLink) {
  Native::OpenLink(storeLink);
  Quit();
}

void SplashScene::ShowExceptionPopup() {
  // This popup comes up before the pack is loaded, so its words come from DefaultText, not
  // PackText.
  ShowBundleLoadExceptionPopup(DefaultText("unknown_error"), DefaultText("confirm"));
}

void SplashScene::ShowBundleLoadExceptionPopup(const std::string& message, const std::string& buttonLabel) {
  LeaveNoExit(
      PopupManager::Instance().Extension().CreateRPCExceptionOrNull(message, buttonLabel, Then(&SplashScene::Quit)));
}

void SplashScene::LoadNextScene() {
  if (!_isStart || !_isBundleLoading) return;
  const Server::InitData& data = ServerManager::Instance().initResponse().data;
  // Three conditions must hold together: the reply asks for consent, the store has none under the
  // key, and the native side does not report a GDPR setting as required.
  const bool mustAsk = data.personalInfoGet == 1 && Store::GetInt(PrivacyPolicyScene::Id) == 0 &&
                       !NativeManager::NativeBridge().IsGdprSettingRequired();
  if (!mustAsk) return Scenes::Load(nextScene);

  const std::string terms =
      Format(DefaultText("terms"), EscapeForLink(data.service_url), EscapeForLink(data.privacy_url));
  LeaveNoExit(PopupManager::Instance().Extension().CreatePrivacyPolicyOrNull(
      DefaultText("notice"), terms, DefaultText("confirm"), Then(&SplashScene::OnPrivacyAgreed)));
}

void SplashScene::OnPrivacyAgreed() {
  PopupManager::Instance().DestroyPopup();
  Scenes::Load(nextScene);
  // Written under the key that LoadNextScene reads, so the next start finds the 1 and goes
  // straight on.
  PrivacyPolicyScene::StoreConsent();
  ReportEntry("privacy_agree");
}

}  // namespace Tarvo::Module::CommonScene
