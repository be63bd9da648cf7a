/*
 * Sends HEAD requests one after another until one gets an Ok reply, then hands a single bool to
 * OnChecked. That either raises onInternetConnectChecked or opens the popup whose confirm button
 * quits.
 */
#include "module/services/check_internet_connect.h"

#include "module/localize/localize_resource_manager.h"
#include "module/popup/popup_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/net/http.h"

namespace Tarvo::Module::Services {
namespace {

// Those of the setting "probes"; without any, one that is answered in-process.
std::vector<HttpRequest> Probes() {
  std::vector<HttpRequest> probes;
  for (const Json& url : Settings::Get("probes").Items()) probes.push_back(HttpRequest::Head(url.AsString()));
  if (probes.empty()) {
    probes.push_back(HttpRequest::Head("https://probe.wardling.invalid/"));
    probes.back().standIn = [](const HttpRequest&) { return HttpReply::Answer(HttpReply::kOk); };
  }
  return probes;
}

}  // namespace

void CheckInternetConnect::OnFirstFrame() {
  StartRoutine(CCheckInternetConnection(Then(&CheckInternetConnect::OnChecked)));
}

Routine CheckInternetConnect::CCheckInternetConnection(Callback<bool> syncResult) {
  for (const HttpRequest& probe : Probes()) {
    // A probe is awaited to its end before the next one starts, so a slow failure delays the
    // result. A reply that is not Ok counts as no answer.
    const HttpCall call = Http::Start(probe);
    while (!call.IsDone()) co_await Wait::NextFrame();
    if (call.Reply().Ok()) {
      Log::Info("인터넷 연결 확인");
      syncResult(true);
      // Without this return the routine would go on and report false as well.
      co_return;
    }
  }
  syncResult(false);
}

void CheckInternetConnect::OnChecked(bool connected) {
  if (connected) {
    onInternetConnectChecked();
  } else {
    InternetErrorPopup();
  }
}

void CheckInternetConnect::InternetErrorPopup() {
  const auto& texts = Localize::LocalizeResourceManager::Instance();
  const auto popup = Popup::PopupManager::Instance().Extension().CreateInternetExceptionOrNull(
      texts.GetDefaultStringByKey("internet_error"), texts.GetDefaultStringByKey("confirm"),
      Then(&CheckInternetConnect::Quit));
  // The popup may be null, as the factory's name says, hence the test.
  if (popup) popup->SetActiveExitButton(false);
}

void CheckInternetConnect::Quit() { Device::Quit(); }

}  // namespace Tarvo::Module::Services
