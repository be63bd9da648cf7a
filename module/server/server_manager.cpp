/*
 * Posts forms to the web service and hands each caller a parsed reply. Requests take one path:
 * PrepareRequest builds the call, a routine waits for it, and HandleReply parses the body, stores
 * it, or falls back to a stored copy. InitRequestAtOnce skips the routine but shares the other
 * steps. The latest start-up and more-apps replies are also kept in members, and CurrentTimeMS
 * counts on from the start-up one. Pictures go through WebTextureCache instead.
 */
#include "module/server/server_manager.h"

#include <algorithm>
#include <limits>

#include "module/server/endpoints.h"
#include "module/server/local_service.h"
#include "module/server/stored_replies.h"
#include "module/services/web_texture_cache.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"

namespace Tarvo::Module::Server {
namespace {

using Services::WebTextureCache;

constexpr const char* OS = "android";
constexpr const char* kLocalHost = "service.wardling.invalid";
constexpr int kRealPort = 2021;
constexpr int kDevPort = 8080;

// A setting is a whole address, or a host that is spoken to in plain HTTP.
std::string AddressOf(std::string setting, int usualPort) {
  while (setting.ends_with('/')) setting.pop_back();
  // Names under .invalid are reserved and never resolve, so this default reaches no real host.
  if (setting.empty()) setting = kLocalHost;
  if (setting.find("://") != std::string::npos) return setting;
  return setting.find(':') == std::string::npos ? Format("http://{0}:{1}", setting, usualPort) : "http://" + setting;
}

std::string_view PackageName() { return Device::IsDebugBuild() ? "test.tarvo.app" : Device::PackageName(); }
std::string_view AppVersion() { return Device::Version(); }
std::string LanguageField() { return LowerCaseName(Device::GetLanguage()); }

bool SaysAppIsUnknown(const HttpReply& reply) {
  // The refusal comes as a text in `data`. A body that is not JSON has no such text and gives
  // false.
  return ParseReply(reply.body)["data"].AsString().find("request app is not found") != std::string::npos;
}

}  // namespace

std::string ServerManager::REAL_SERVER() { return AddressOf(Settings::Get("service").AsString(), kRealPort); }

std::string ServerManager::DEV_SERVER() {
  const std::string setting = Settings::Get("dev_service").AsString();
  // Falls back to the `service` host but not to its port: with `service` set to "myhost" alone, a
  // debug build uses 8080 and a release build 2021.
  return AddressOf(setting.empty() ? Settings::Get("service").AsString() : setting, kDevPort);
}

std::string ServerManager::SERVER() { return Device::IsDebugBuild() ? DEV_SERVER() : REAL_SERVER(); }

Form ServerManager::CreateBaseWWWForm() const {
  return Form()
      .Add("package_name", PackageName())
      .Add("os", OS)
      .Add("language", LanguageField())
      .Add("version", AppVersion())
      .Add("code", VersionCode);
}

// The log requests name their fields differently: `package` and `country` stand where the base
// form has `package_name` and `language`, and no version is sent.
Form ServerManager::CreateLogBaseWWWForm() {
  return Form().Add("package", PackageName()).Add("os", OS).Add("country", LanguageField());
}

// The four numbers that show and click logs have in common; each adds its own package field.
Form ServerManager::CreatePlaceForm(int home, int list, int banner, int popup) {
  return CreateLogBaseWWWForm().Add("home", home).Add("list", list).Add("banner", banner).Add("popup", popup);
}

template <class T>
void ServerManager::RequestToServer(const Endpoint& endpoint, const Form& form, Reply<T> responseFromServer) {
  StartRoutine(CWaitForResponse<T>(endpoint, form, std::move(responseFromServer)));
}

HttpRequest ServerManager::PrepareRequest(const Endpoint& endpoint, const Form& form) const {
  HttpRequest request = HttpRequest::Post(SERVER().append(endpoint.path), form);
  if (LocalService::IsInUse()) request.standIn = &LocalService::Answer;
  if (ShowLog) Log::Info("<color=blue>Request :</color> url:{0}\n{1}", request.url, request.body);
  return request;
}

// Endpoint and form are taken by value: the routine goes on after RequestToServer has returned,
// when references to its arguments would dangle.
template <class T>
Routine ServerManager::CWaitForResponse(Endpoint endpoint, Form form, Reply<T> responseFromServer) {
  const HttpCall call = Http::Start(PrepareRequest(endpoint, form));
  while (!call.IsDone()) co_await Wait::NextFrame();
  HandleReply(endpoint, call.Reply(), responseFromServer);
}

// Has three outcomes. A JSON object goes to the callback and is then stored; an unknown app gives
// an empty response; any other failure gives the stored copy. The callback is called in all three,
// so it has to test the response it gets.
template <class T>
void ServerManager::HandleReply(const Endpoint& endpoint, const HttpReply& reply, const Reply<T>& responseFromServer) {
  if (reply.Ok()) {
    if (ShowLog) Log::Info("<color=green>Response :</color> {0}", reply.body);
    // A successful status with a body that is no JSON object drops through to the failure path
    // below.
    if (const T response = T::From(ParseReply(reply.body))) {
      responseFromServer(response);
      SaveServerData(endpoint.segment, reply.body);
      return;
    }
  }

  Log::Error("<color=red>Error :</color> {0}", reply.Ok() ? "The reply is not a JSON object" : reply.error);
  // An unknown app gets no stored data, and `isUseLocalData` is left as it is.
  if (SaysAppIsUnknown(reply)) {
    responseFromServer(T());
  } else {
    isUseLocalData = true;
    // Without a usable stored copy the response tests false and reads as zeros and empty texts.
    responseFromServer(T::From(LoadServerData(endpoint.segment)));
  }
}

void ServerManager::InitRequest(Reply<InitResponse> callback) {
  RequestToServer<InitResponse>(kInit, CreateBaseWWWForm(), Then(&ServerManager::KeepInitResponse, callback));
}

// Fetch returns the reply itself, so the start-up data is in place when this returns, at the cost
// of holding up the caller until then.
void ServerManager::InitRequestAtOnce() {
  HandleReply<InitResponse>(kInit, Http::Fetch(PrepareRequest(kInit, CreateBaseWWWForm())),
                            Then(&ServerManager::KeepInitResponse, nullptr));
}

// The time and the response are kept before the callback runs, so the callback can already use
// CurrentTimeMS. A response that tests false replaces the earlier one as well.
void ServerManager::KeepInitResponse(const Reply<InitResponse>& callback, const InitResponse& response) {
  _initTime = static_cast<float>(Time::Now());
  _initResponse = response;
  callback(response);
}

void ServerManager::MoreAppRequest(int count, Reply<MoreAppResponse> callback) {
  MoreAppRequest(count, kFirstPage, std::move(callback));
}

void ServerManager::MoreAppRequest(int count, const std::string& lastKey, Reply<MoreAppResponse> callback) {
  const auto keep = [this, callback](const MoreAppResponse& response) {
    // Holds the latest page only; pages are not joined.
    _moreAppResponse = response;
    callback(response);
  };
  // Both endpoints have the same path, but only the first has a segment. The stored copy is thus
  // always the first page, and later pages do not overwrite it.
  RequestToServer<MoreAppResponse>(lastKey == kFirstPage ? kFirstMoreApps : kLaterMoreApps,
                                   CreateBaseWWWForm().Add("count", count).Add("last_key", lastKey), Then(keep));
}

void ServerManager::ReviewRequest(int rateCount, std::string_view text, Reply<ReviewResponse> callback) {
  RequestToServer(kReview, CreateBaseWWWForm().Add("rate_count", rateCount).Add("text", text), std::move(callback));
}

void ServerManager::LogShowRequest(int home, int list, int banner, int popup, std::string_view popupPackage,
                                   Reply<LogResponse> callback) {
  RequestToServer(kShowLog, CreatePlaceForm(home, list, banner, popup).Add("popup_package", popupPackage),
                  std::move(callback));
}

void ServerManager::LogClickRequest(int home, int list, int banner, int popup, std::string_view clickPackage,
                                    Reply<LogResponse> callback) {
  RequestToServer(kClickLog, CreatePlaceForm(home, list, banner, popup).Add("click_package", clickPackage),
                  std::move(callback));
}

void ServerManager::LogEventRequest(std::string_view eventName, std::string_view type, Reply<LogResponse> callback) {
  RequestToServer(kEventLog, CreateLogBaseWWWForm().Add("event_name", eventName).Add("type", type),
                  std::move(callback));
}

void ServerManager::DownloadTexture(const std::string& url, Callback<Texture> downloadResult) {
  if (ShowLog) Log::Info("<color=blue>GetTexture :</color> {0}", url);
  // An empty address is answered before this function returns, with an empty texture and no
  // routine.
  if (url.empty()) {
    downloadResult({});
    return;
  }
  const auto report = [this, url, downloadResult](bool usedCache, const Texture& texture) {
    if (ShowLog) Log::Info("<color=green>{0} :</color> {1}", usedCache ? "Cache" : "Download", url);
    downloadResult(texture);
  };
  StartRoutine(WebTextureCache::Instance().CGetTexture(url, Then(report)));
}

void ServerManager::DownloadSprite(const std::string& url, Callback<Sprite> downloadResult) {
  // The texture is fetched first so that the cache has seen the address by the time the sprite is
  // asked for; the texture itself is ignored here.
  DownloadTexture(url, Then([url, downloadResult] { WebTextureCache::Instance().GetSprite(url, downloadResult); }));
}

// Adds the time since the start-up reply to the service's own clock: a reply time of 1000000 kept
// at second 12 gives 1001500 at second 13.5. After a reply that tests false the base is 0, so only
// the elapsed milliseconds come back.
std::int64_t ServerManager::CurrentTimeMS() const {
  const auto elapsed = static_cast<std::int64_t>((static_cast<float>(Time::Now()) - _initTime) * 1000);
  // Capping the base first keeps the sum from overflowing: a reply time at the largest value gives
  // that same value back.
  return std::min(_initResponse.data.time, std::numeric_limits<std::int64_t>::max() - elapsed) + elapsed;
}

}  // namespace Tarvo::Module::Server
