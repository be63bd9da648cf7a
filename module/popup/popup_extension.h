// Opens and fills a popup for each use; reached through `PopupManager::Instance().Extension()`.
// Texts are shown as given. A button's callback decides whether the popup closes.
#pragma once

#include <string>

#include "module/popup/popup_base.h"

namespace Tarvo::Module::Popup {

// Each method pairs one kind of popup with the texts, images and callbacks it needs, so callers
// need not know which button numbers or icons lie behind it. The methods are const and the icons
// below are the only state. By contract a result can be null, so test it before adding to
// `onDestroyed`.
class PopupExtension {
 public:
  // Every method ends with the same two optional arguments. `track` joins the popup to a chain,
  // where opening it hides a top popup of the same track; `canRewind` lets the closing of a later
  // one bring this one back.
  Ref<PopupBase> CreateInternetExceptionOrNull(const std::string& titleTextContents,
                                               const std::string& buttonTextContents, PopupCallback buttonCallback,
                                               int track = kNoTrack, bool canRewind = false) const;
  Ref<PopupBase> CreateRPCExceptionOrNull(const std::string& titleTextContents, const std::string& buttonTextContents,
                                          PopupCallback buttonCallback, int track = kNoTrack,
                                          bool canRewind = false) const;
  Ref<PopupBase> CreateServiceExceptionOrNull(const std::string& titleTextContents,
                                              const std::string& buttonTextContents, PopupCallback buttonCallback,
                                              int track = kNoTrack, bool canRewind = false) const;
  Ref<PopupBase> CreateNotificationOrNull(const std::string& titleTextContents, const std::string& buttonTextContents,
                                          PopupCallback buttonCallback, int track = kNoTrack,
                                          bool canRewind = false) const;
  Ref<PopupBase> CreateAdvertisementOrNull(const Sprite& advertisementSprite, const std::string& popupTitle,
                                           const std::string& buttonTextContents, PopupCallback buttonCallback,
                                           int track = kNoTrack, bool canRewind = false) const;
  // Takes no title: the picture and the button label are all the caller supplies to be seen.
  Ref<PopupBase> CreateAffiliateOrNull(const Sprite& affiliateSprite, const std::string& buttonTextContents,
                                       PopupCallback buttonCallback, int track = kNoTrack,
                                       bool canRewind = false) const;
  // The callback gets a zero-based star, so 4 means five stars. It gets no popup handle; a caller
  // that needs more context binds it ahead of the index.
  Ref<PopupBase> CreateReviewStarOrNull(const std::string& titleTextContents, Callback<int> starCallback,
                                        int track = kNoTrack, bool canRewind = false) const;
  // The typed text is in `inputedText` of the popup handed to the callback.
  Ref<PopupBase> CreateReviewInputOrNull(const std::string& titleTextContents, const std::string& buttonTextContents,
                                         const std::string& placeholderTextContents, PopupCallback buttonCallback,
                                         int track = kNoTrack, bool canRewind = false) const;
  // There is one callback, for success, rather than one for each button. The title may hold {0},
  // {1} and {2}, as the demo's does, with the colour names passed apart from it.
  Ref<PopupBase> CreateKidslockOrNull(const std::string& titleTextContents, const std::string& yellow,
                                      const std::string& green, const std::string& blue, PopupCallback successCallback,
                                      int track = kNoTrack, bool canRewind = false) const;
  // Labels and callbacks follow one order: like, privacy, consent, which are buttons 2, 3 and 4 of
  // the settings popup. The types do not catch a swap.
  Ref<PopupBase> CreateSettingOrNull(const std::string& likeButtonTextContents, const std::string& privacyTextContents,
                                     const std::string& gdprSettingText, PopupCallback likeButtonCallback,
                                     PopupCallback privacyButtonCallback, PopupCallback gdprSettingButtonCallback,
                                     int track = kNoTrack, bool canRewind = false) const;
  Ref<PopupBase> CreateAppExitOrNull(const std::string& titleTextContents, const std::string& buttonTextContents,
                                     PopupCallback buttonCallback, int track = kNoTrack, bool canRewind = false) const;
  Ref<PopupBase> CreateHomeOrNull(const std::string& titleTextContents, const std::string& subTextContents,
                                  const std::string& buttonTextContents, PopupCallback buttonCallback,
                                  int track = kNoTrack, bool canRewind = false) const;
  Ref<PopupBase> CreatePrivacyPolicyOrNull(const std::string& titleTextContents, const std::string& subTextContents,
                                           const std::string& buttonTextContents, PopupCallback buttonCallback,
                                           int track = kNoTrack, bool canRewind = false) const;

 private:
  // The icons are looked up when this object is built, which `PopupManager::Extension` puts off
  // until its first call.
  Sprite _warningCircleSpr = Sprite::Named("PopupResources/Icon/warning_circle");
  Sprite _starEmptySpr = Sprite::Named("PopupResources/Icon/star_empty");
  Sprite _starColorSpr = Sprite::Named("PopupResources/Icon/star_color");
  // Listed blue, green, yellow, while `CreateKidslockOrNull` takes yellow, green, blue; match them
  // by name, not by position.
  Sprite _kidslockCircleBlueSpr = Sprite::Named("PopupResources/Icon/kidslock_circle_blue");
  Sprite _kidslockCircleGreenSpr = Sprite::Named("PopupResources/Icon/kidslock_circle_green");
  Sprite _kidslockCircleYellowSpr = Sprite::Named("PopupResources/Icon/kidslock_circle_yellow");
  Sprite _wifiSpr = Sprite::Named("PopupResources/Icon/wifi");
  // Two icons for three settings buttons: the consent button has a label but no image to fill.
  Sprite _settingLikeSpr = Sprite::Named("PopupResources/Icon/setting_like");
  Sprite _settingPrivacySpr = Sprite::Named("PopupResources/Icon/setting_privacy");
  Sprite _quitMabuSpr = Sprite::Named("PopupResources/Icon/quit_mabu");
};

}  // namespace Tarvo::Module::Popup
