// A page over the home screen with the maker's other apps: a carousel, and a list that grows as it is scrolled.
#pragma once

#include "app_shell/more_app/dot_navigation.h"
#include "app_shell/more_app/loop_banner.h"
#include "app_shell/more_app/more_app_list.h"
#include "module/core/custom_ui_button.h"
#include "platform/ui/button.h"

namespace MoreApp {

class MoreAppPage : public Component {
 public:
  static constexpr float REQUEST_ADD_MOREAPP_DISTANCE = 1400;  // canvas pixels left below the view's top
  static constexpr int REQUEST_APP_COUNT = 20;

  Ref<LoopBanner> loopBanner;
  Ref<DotNavigation> dotNavigation;
  Ref<MoreAppList> appList;
  Ref<Object> footer;  // shows that the list has ended
  Ref<Tarvo::Module::Core::CustomUIButton> closeButton;
  Ref<Button> tarvoLogo;
  Ref<ScrollView> rootScroll;

  // Asks for the first page. It shows itself when the reply comes.
  void Open();
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(const Server::MoreAppResponse& moreAppData);
  void OnRootScrollValueChanged();
  void OnNextPage(int opening, const Server::MoreAppResponse& reply);
  void OnChangeTopBannerPage(int page) { dotNavigation->On(page); }
  void OnButtonLogo();
  void OnButtonClose();

  bool _waitInitResponse = false;
  bool _waitMoreResponse = false;  // stays set after a failure, until the next opening
  int _opening = 0;                // tells this opening's replies from those to earlier ones
  // Of this opening. The manager's last reply may be a late one to an earlier opening.
  Server::MoreAppData _lastPage;
};

}  // namespace MoreApp
