/*
 * Drives the page from the first request to closing. Open sends the request, Show fills the
 * carousel, dots and list from the reply, and scrolling near the end fetches further pages until a
 * reply carries no key. _lastPage holds the newest accepted reply and supplies the next key and
 * the logo's address. Closing empties the child views, since their Init methods append.
 */
#include "app_shell/more_app/more_app_page.h"

#include <utility>

#include "module/native/native_manager.h"
#include "module/server/server_manager.h"

namespace MoreApp {

using Server::ServerManager;

void MoreAppPage::Describe(Fields& fields) {
  fields("loopBanner", loopBanner);
  fields("dotNavigation", dotNavigation);
  fields("appList", appList);
  fields("footer", footer);
  fields("closeButton", closeButton);
  fields("tarvoLogo", tarvoLogo);
  fields("rootScroll", rootScroll);
}

void MoreAppPage::OnEnable() {
  closeButton->onComplete.Add(Then(&MoreAppPage::OnButtonClose));
  tarvoLogo->onClick.Add(Then(&MoreAppPage::OnButtonLogo));
  rootScroll->onValueChanged.Add(Then(&MoreAppPage::OnRootScrollValueChanged));
  loopBanner->onChangePage = Then(&MoreAppPage::OnChangeTopBannerPage);
}

// OnEnable adds its handlers each time, so they must come off here, or after a second opening one
// press would run them twice.
void MoreAppPage::OnDisable() {
  if (closeButton) closeButton->onComplete.Clear();
  if (tarvoLogo) tarvoLogo->onClick.Clear();
  if (rootScroll) rootScroll->onValueChanged.Clear();
  if (loopBanner) loopBanner->onChangePage = nullptr;
}

void MoreAppPage::Open() {
  // Reads and sets the flag in one step: a second tap while the reply is awaited sends nothing.
  if (std::exchange(_waitInitResponse, true)) return;
  _waitMoreResponse = false;
  footer->SetActive(false);
  ServerManager::Instance().MoreAppRequest(REQUEST_APP_COUNT, Then(&MoreAppPage::Show));
}

void MoreAppPage::Show(const Server::MoreAppResponse& moreAppData) {
  _waitInitResponse = false;
  _lastPage = moreAppData.data;
  SetActive(true);
  ServerManager::Instance().LogShowRequest(/*home=*/0, /*list=*/1, /*banner=*/0, /*popup=*/0, "");

  const bool useBanner = _lastPage.use_banner == 1;
  loopBanner->SetActive(useBanner);
  dotNavigation->SetActive(useBanner);
  if (useBanner) {
    loopBanner->Init(_lastPage.banners);
    // Must follow the banner's Init, which sets the count. It counts entries and not widgets, so
    // two banners get two dots.
    dotNavigation->Init(loopBanner->PageCount());
    ServerManager::Instance().LogShowRequest(/*home=*/0, /*list=*/1, /*banner=*/1, /*popup=*/0, "");
  }
  appList->SetActive(!_lastPage.apps.empty());
  appList->Init(_lastPage.apps);
}

void MoreAppPage::OnRootScrollValueChanged() {
  if (_waitMoreResponse || footer->IsActiveSelf() || !_lastPage) return;
  const Ref<Widget> content = rootScroll->Content();
  // With a content height of 5000, scrolling to 3700 leaves 1300 and asks for more, while 3600
  // leaves 1400 and does not.
  if (content->HeightDelta() - content->AnchoredPosition().y >= REQUEST_ADD_MOREAPP_DISTANCE) return;
  // No key means no further page. The footer, once active, also ends the checks above.
  if (_lastPage.last_key.empty()) return footer->SetActive(true);

  _waitMoreResponse = true;
  ServerManager::Instance().MoreAppRequest(REQUEST_APP_COUNT, _lastPage.last_key,
                                           Then(&MoreAppPage::OnNextPage, _opening));
}

void MoreAppPage::OnNextPage(int opening, const Server::MoreAppResponse& reply) {
  if (opening != _opening || !reply.data) return;
  _lastPage = reply.data;
  appList->AddApps(_lastPage.apps);
  // The layout is rebuilt before the flag is cleared, so the next distance check sees the height
  // with the new rows.
  rootScroll->Content()->RebuildLayout();
  _waitMoreResponse = false;
}

void MoreAppPage::OnButtonLogo() {
  if (_lastPage.web_site.empty()) return;
  Tarvo::Module::Native::NativeManager::NativeBridge().OpenWebAppView(_lastPage.web_site);
}

void MoreAppPage::OnButtonClose() {
  // Replies still on their way carry the old number, and OnNextPage drops them.
  ++_opening;
  loopBanner->Clear();
  dotNavigation->Clear();
  appList->Clear();
  rootScroll->SetNormalizedPosition({0, 1});
  SetActive(false);
}

}  // namespace MoreApp
