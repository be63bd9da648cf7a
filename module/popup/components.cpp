/*
 * Enters the popup classes into the table of component types, under which scene files can name
 * them. Shared bases such as ConfirmPopup, MessagePopup and PicturePopup are left out, since only
 * the kinds built on them are entered. Parentgate is no component and has no entry either.
 */
#include "module/popup/components.h"

#include "module/popup/advertisement.h"
#include "module/popup/affiliate.h"
#include "module/popup/exception.h"
#include "module/popup/home.h"
#include "module/popup/image4_button.h"
#include "module/popup/kidslock.h"
#include "module/popup/privacy_policy.h"
#include "module/popup/review_input.h"
#include "module/popup/review_star.h"
#include "module/popup/sample_scene.h"
#include "module/popup/setting.h"
#include "module/popup/simple_one_button.h"
#include "module/popup/toast.h"

namespace Tarvo::Module::Popup {

// Several folders have a SampleScene, and scene files name a class without its namespace.
class PopupSampleScene : public SampleScene {};

void AddPopupComponents(ComponentTypes& types) {
  types.Add<Scripts::Types::SimpleOneButton, Exception, Advertisement, Affiliate, ReviewStar, ReviewInput, Kidslock>();
  types.Add<Scripts::Types::Setting, Home, Image4Button, PrivacyPolicy, Toast, PopupSampleScene>();
}

}  // namespace Tarvo::Module::Popup
