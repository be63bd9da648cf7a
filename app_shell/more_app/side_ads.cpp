/*
 * Fills the home column from the server's data, in which a part is shown when its switch is 1.
 * Init can run again, since it replaces the click handlers and sets every slot anew.
 */
#include "app_shell/more_app/side_ads.h"

#include "module/native/native_manager.h"

namespace MoreApp {

void SideAds::Describe(Fields& fields) {
  fields("moreAppPage", moreAppPage);
  fields("moreApp", moreApp);
  fields("youtube", youtube);
  fields("apps", apps);
}

void SideAds::Init(const Server::UseMores& useMores, const Server::Youtube& youtubeData,
                   const std::vector<Server::App>& appDatas) {
  SetActive(true);
  moreApp->SetActive(useMores.more_apps == 1);
  moreApp->onClick.Clear();
  moreApp->onClick.Add(Then(&SideAds::OnButtonMore));

  _youtubeLink = youtubeData.link;
  youtube->SetActive(useMores.youtube == 1);
  if (useMores.youtube == 1) youtube->Init(youtubeData.img, {}, Then(&SideAds::OnButtonYoutube));

  // With home_apps off an empty list is passed on, which hides every slot instead of leaving
  // earlier apps in place.
  InitSideApps(useMores.home_apps == 1 ? FilterThisApp(appDatas) : std::vector<Server::App>());
}

void SideAds::InitSideApps(const std::vector<Server::App>& validApps) {
  for (size_t i = 0; i < apps.size(); ++i) {
    // With four slots, two apps leave the last two hidden, and of six apps the last two are not
    // shown.
    const bool isFilled = i < validApps.size();
    apps[i]->SetActive(isFilled);
    if (isFilled) apps[i]->Init(validApps[i].img_url, {}, Then(&SideAds::OnButtonApp, validApps[i].package_name));
  }
}

void SideAds::OnButtonYoutube() {
  Tarvo::Module::Native::NativeManager::NativeBridge().ShowYoutube(_youtubeLink);
  ReportClick("home_ad_youtube", Place::Home, "youtube");
}

}  // namespace MoreApp
