#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "module/core/singleton.h"
#include "module/server/records.h"
#include "platform/net/http.h"
#include "platform/render/sprite.h"

namespace Tarvo::Module::Server {

struct Endpoint;

// The client of the web service. Every callback runs once, in a later frame. A failed start-up or first more-apps
// request is answered from the stored or the built-in copy; any other failure gives a reply that tests false.
class ServerManager : public Core::PersistentSingleton<ServerManager> {
 public:
  template <class T>
  using Reply = Callback<const T&>;

  static constexpr const char* kFirstPage = "0";

  void InitRequest(Reply<InitResponse> callback = {});
  void InitRequestAtOnce();  // blocks: only before the first frame
  void MoreAppRequest(int count, Reply<MoreAppResponse> callback = {});
  void MoreAppRequest(int count, const std::string& lastKey, Reply<MoreAppResponse> callback = {});
  void ReviewRequest(int rateCount, std::string_view text, Reply<ReviewResponse> callback = {});
  // The four flags say where another app was shown or clicked.
  void LogShowRequest(int home, int list, int banner, int popup, std::string_view popupPackage,
                      Reply<LogResponse> callback = {});
  void LogClickRequest(int home, int list, int banner, int popup, std::string_view clickPackage,
                       Reply<LogResponse> callback = {});
  void LogEventRequest(std::string_view eventName, std::string_view type, Reply<LogResponse> callback = {});

  // An empty picture when none can be had. An empty url or a cached picture answers inside the call.
  void DownloadTexture(const std::string& url, Callback<Texture> downloadResult);
  void DownloadSprite(const std::string& url, Callback<Sprite> downloadResult);

  // The last replies, which test false until one has come.
  const InitResponse& initResponse() const { return _initResponse; }
  const MoreAppResponse& moreAppResponse() const { return _moreAppResponse; }
  // The service's clock, carried on from the start-up reply.
  std::int64_t CurrentTimeMS() const;

  // Where requests go: the settings "service" and "dev_service", or else the in-process service.
  static std::string REAL_SERVER();
  static std::string DEV_SERVER();

  bool ShowLog = false;
  int VersionCode = 0;
  bool isUseLocalData = false;    // some request of this run has failed
  Action AllOrderedResponseDone;  // for callers that chain requests; the client never runs it

 protected:
  void OnCreate() override { KeepAcrossScenes(); }

 private:
  static std::string SERVER();
  Form CreateBaseWWWForm() const;
  static Form CreateLogBaseWWWForm();
  static Form CreatePlaceForm(int home, int list, int banner, int popup);

  template <class T>
  void RequestToServer(const Endpoint& endpoint, const Form& form, Reply<T> responseFromServer);
  template <class T>
  Routine CWaitForResponse(Endpoint endpoint, Form form, Reply<T> responseFromServer);
  HttpRequest PrepareRequest(const Endpoint& endpoint, const Form& form) const;
  template <class T>
  void HandleReply(const Endpoint& endpoint, const HttpReply& reply, const Reply<T>& responseFromServer);
  void KeepInitResponse(const Reply<InitResponse>& callback, const InitResponse& response);

  InitResponse _initResponse;
  MoreAppResponse _moreAppResponse;
  float _initTime = 0;  // game seconds
};

}  // namespace Tarvo::Module::Server
