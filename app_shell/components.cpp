/*
 * Registers the components of the app shell: its start-up scenes, the home screen, the promotion
 * of other apps and the developer's sample scene. AllComponentTypes calls it with the table that
 * it is filling for the engine.
 */
#include "app_shell/components.h"

#include "app_shell/developer/sample_scene.h"
#include "app_shell/home/home.h"
#include "app_shell/home/home_scene.h"
#include "app_shell/home/mute_control.h"
#include "app_shell/more_app/dot_navigation.h"
#include "app_shell/more_app/follow_rect_transform_size.h"
#include "app_shell/more_app/image_url_button.h"
#include "app_shell/more_app/loop_banner.h"
#include "app_shell/more_app/more_app_list.h"
#include "app_shell/more_app/more_app_page.h"
#include "app_shell/more_app/scroll_event.h"
#include "app_shell/more_app/side_ads.h"
#include "app_shell/start_up/data_initializer.h"
#include "app_shell/start_up/logo_scene.h"
#include "app_shell/start_up/privacy_policy_popup.h"
#include "app_shell/start_up/privacy_policy_scene.h"
#include "app_shell/start_up/splash_scene.h"

namespace Tarvo::Module::CommonScene {

// A component class that is missing here is missing from the table too, even if its header is
// included. The using directive lets the types of MoreApp stand without a prefix.
void AddAppShellComponents(ComponentTypes& types) {
  using namespace ::MoreApp;
  types.Add<DataInitializer, LogoScene, SplashScene, PrivacyPolicyScene, PrivacyPolicyPopup>();
  types.Add<HomeScene, Pimlo::Fennoly::Scripts::Home::Home, Scripts::Home::MuteControl>();
  types.Add<SideAds, ImageUrlButton, MoreAppPage, MoreAppList, FollowRectTransformSize>();
  types.Add<LoopBanner, DotNavigation, ScrollEvent>();
  // The leading colons name the class in the global namespace.
  types.Add<::SampleScene>();
}

}  // namespace Tarvo::Module::CommonScene
