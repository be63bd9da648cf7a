// The home screen's column of buttons: the more-apps page, the maker's video channel, and a few of the other apps.
#pragma once

#include "app_shell/more_app/image_url_button.h"
#include "app_shell/more_app/more_app_page.h"

namespace MoreApp {

class SideAds : public Component {
 public:
  Ref<MoreAppPage> moreAppPage;
  Ref<Button> moreApp;
  Ref<ImageUrlButton> youtube;
  std::vector<Ref<ImageUrlButton>> apps;  // the slots, from the top

  void Init(const Server::UseMores& useMores, const Server::Youtube& youtubeData,
            const std::vector<Server::App>& appDatas);
  void Describe(Fields& fields) override;

 private:
  static std::vector<Server::App> FilterThisApp(const std::vector<Server::App>& appDatas) {
    return OtherApps(appDatas);
  }
  void InitSideApps(const std::vector<Server::App>& validApps);
  void OnButtonMore() { moreAppPage->Open(); }
  void OnButtonApp(const std::string& packageName) { PresentApp("home_ad_app", Place::Home, packageName); }
  void OnButtonYoutube();

  std::string _youtubeLink;
};

}  // namespace MoreApp
