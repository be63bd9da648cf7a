// A demo scene with a button for every popup, every use of the factory, the toast and a track.
#pragma once

#include <string>
#include <vector>

#include "module/popup/popup_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace Tarvo::Module::Popup {

// Keeps no record of the popups it opens; handlers ask the manager or use the handle they are
// given. Callbacks are attached once, in `OnCreate`, so buttons added to the lists later stay
// without an action.
class SampleScene : public Component {
 public:
  bool isAutoHideTestButton = false;  // hide the buttons while a popup is open
  Ref<Canvas> testUICanvas;
  Sprite adsTestSpr;
  // Order matters: entry i of a list runs entry i of its callback list. The lists have actions for
  // up to 10, 11 and 1 buttons.
  std::vector<Ref<Button>> simpleTestButtons, extensionTestButtons, trackTestButtons;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Action Logger(std::string text) const;
  PopupCallback Clicked() const;
  std::vector<Action> SimpleTestCallbackList();
  std::vector<Action> ExtensionTestCallbackList();

  // Opens by type, bypassing the factory, so no texts or images are filled in.
  Ref<PopupBase> OpenLogged(EType type, int track, bool canRewind);
  Ref<PopupBase> OnClickSimple(EType type);
  void OnClickImage4Button();
  void OnDestroyPopup();
  void OnClickToast();

  void OnClickExtensionInternetException();
  void OnClickExtensionRPCException();
  void OnClickExtensionServiceException();
  void OnClickExtensionNotification();
  void OnClickExtensionAdvertisement();
  void OnClickExtensionReviewStar();
  void OnClickExtensionReviewInput();
  void OnClickExtensionKidslock();
  void OnClickExtensionSetting();
  void OnClickExtensionAppExit();
  void OnClickExtensionHome();

  void OpenReviewStar(int track);
  // `track` comes first because it is bound ahead; the popup supplies `index`.
  void OnStar(int track, int index);
  Ref<PopupBase> OpenReviewInput(int track);
  void OnClickSettingTrack0();
  void OnLikeOnTrack();
  void OpenPageOnTrack(const char* button);

  Ref<Button> _toastButton;
};

}  // namespace Tarvo::Module::Popup
