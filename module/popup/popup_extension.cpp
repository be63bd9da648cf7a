/*
 * Builds the ready-made popups, one method for each use. Each asks PopupManager for a popup of an
 * EType through Create, returns null if there is none, and otherwise fills in texts, sprites and
 * callbacks before handing it back. FillButton, FillMessage and CreateException hold the steps
 * that several kinds share. Filling takes place right after creation, so the callbacks given here
 * are added before PopupBase wires the exit button to close the popup. The methods keep no record
 * of the popups they make.
 */
#include "module/popup/popup_extension.h"

#include "module/popup/advertisement.h"
#include "module/popup/kidslock.h"
#include "module/popup/popup_manager.h"
#include "module/popup/review_input.h"
#include "module/popup/review_star.h"
#include "module/popup/setting.h"

namespace Tarvo::Module::Popup {
namespace {

// `T` is PopupBase where the common setters are enough, and the kind's own class where it has
// setters that PopupBase lacks. `T` has to match the class that `type` stands for. Callers check
// the result before using it.
template <class T>
Ref<T> Create(EType type, int track, bool canRewind) {
  return PopupManager::Instance().CreatePopup(type, {}, track, canRewind).As<T>();
}

// Needs a popup that is not null and whose kind supports button 1; on others both setters only log
// a warning. Returns the same popup, so that a factory can end with this call.
Ref<PopupBase> FillButton(Ref<PopupBase> popup, const std::string& text, PopupCallback callback) {
  popup->SetButton1Text(text);
  popup->AddListenerButton1(std::move(callback));
  return popup;
}

// Only for kinds that override SetTitleText, such as those built on MessagePopup. Advertisement
// and Affiliate do not, and go straight to FillButton.
Ref<PopupBase> FillMessage(const Ref<PopupBase>& popup, const std::string& title, const std::string& buttonText,
                           PopupCallback callback) {
  popup->SetTitleText(title);
  return FillButton(popup, buttonText, std::move(callback));
}

// The common body of the three error popups, which differ in nothing but the icon passed in.
Ref<PopupBase> CreateException(const Sprite& icon, const std::string& title, const std::string& buttonText,
                               PopupCallback callback, int track, bool canRewind) {
  const auto popup = Create<PopupBase>(EType::Exception, track, canRewind);
  if (!popup) return nullptr;
  // IconPopup shows the sprite at its native size, so the icon chosen also decides how high the
  // panel becomes.
  popup->SetSprite(icon);
  return FillMessage(popup, title, buttonText, std::move(callback));
}

}  // namespace

// Uses the wifi icon. The callback has to close the popup itself, as a press of the button does
// nothing else.
Ref<PopupBase> PopupExtension::CreateInternetExceptionOrNull(const std::string& titleTextContents,
                                                             const std::string& buttonTextContents,
                                                             PopupCallback buttonCallback, int track,
                                                             bool canRewind) const {
  return CreateException(_wifiSpr, titleTextContents, buttonTextContents, std::move(buttonCallback), track, canRewind);
}

Ref<PopupBase> PopupExtension::CreateRPCExceptionOrNull(const std::string& titleTextContents,
                                                        const std::string& buttonTextContents,
                                                        PopupCallback buttonCallback, int track, bool canRewind) const {
  return CreateException(_warningCircleSpr, titleTextContents, buttonTextContents, std::move(buttonCallback), track,
                         canRewind);
}

// Looks just like the popup of CreateRPCExceptionOrNull, down to the icon. Only the caller's texts
// and callback tell the two apart, so a change to one look has to be made in both.
Ref<PopupBase> PopupExtension::CreateServiceExceptionOrNull(const std::string& titleTextContents,
                                                            const std::string& buttonTextContents,
                                                            PopupCallback buttonCallback, int track,
                                                            bool canRewind) const {
  return CreateException(_warningCircleSpr, titleTextContents, buttonTextContents, std::move(buttonCallback), track,
                         canRewind);
}

// A title and a button without an icon. Calling SetSprite on it is left out on purpose of the
// layout, which has no picture to fill.
Ref<PopupBase> PopupExtension::CreateNotificationOrNull(const std::string& titleTextContents,
                                                        const std::string& buttonTextContents,
                                                        PopupCallback buttonCallback, int track, bool canRewind) const {
  const auto popup = Create<PopupBase>(EType::SimpleOneButton, track, canRewind);
  if (!popup) return nullptr;
  return FillMessage(popup, titleTextContents, buttonTextContents, std::move(buttonCallback));
}

Ref<PopupBase> PopupExtension::CreateAdvertisementOrNull(const Sprite& advertisementSprite,
                                                         const std::string& popupTitle,
                                                         const std::string& buttonTextContents,
                                                         PopupCallback buttonCallback, int track,
                                                         bool canRewind) const {
  const auto popup = Create<Advertisement>(EType::Advertisement, track, canRewind);
  if (!popup) return nullptr;
  // The title goes through Advertisement's own setter, since SetTitleText is not overridden there
  // and would only log a warning. That is why the popup is created as its own class.
  popup->SetPopUpTitle(popupTitle);
  // An empty sprite leaves the picture as the scene has it, and one above the size limit is scaled
  // down.
  popup->SetSprite(advertisementSprite);
  return FillButton(popup, buttonTextContents, std::move(buttonCallback));
}

// Has no title to set. SetSprite reaches `affiliateImage` through the virtual Picture(), so the
// base type is enough here.
Ref<PopupBase> PopupExtension::CreateAffiliateOrNull(const Sprite& affiliateSprite,
                                                     const std::string& buttonTextContents,
                                                     PopupCallback buttonCallback, int track, bool canRewind) const {
  const auto popup = Create<PopupBase>(EType::Affiliate, track, canRewind);
  if (!popup) return nullptr;
  popup->SetSprite(affiliateSprite);
  return FillButton(popup, buttonTextContents, std::move(buttonCallback));
}

// Takes a callback with an int instead of the popup, and sets no button text or button listener.
Ref<PopupBase> PopupExtension::CreateReviewStarOrNull(const std::string& titleTextContents, Callback<int> starCallback,
                                                      int track, bool canRewind) const {
  const auto popup = Create<ReviewStar>(EType::ReviewStar, track, canRewind);
  if (!popup) return nullptr;
  popup->SetTitleText(titleTextContents);
  // Both star pictures come from this object, so callers pass only the title and the callback.
  popup->SetColorStarSprite(_starColorSpr);
  popup->SetEmptyStarSpirte(_starEmptySpr);
  popup->AddListenerStar(std::move(starCallback));
  return popup;
}

// The callback gets the popup and can read the typed text from its `inputedText`.
Ref<PopupBase> PopupExtension::CreateReviewInputOrNull(const std::string& titleTextContents,
                                                       const std::string& buttonTextContents,
                                                       const std::string& placeholderTextContents,
                                                       PopupCallback buttonCallback, int track, bool canRewind) const {
  const auto popup = Create<ReviewInput>(EType::ReviewInput, track, canRewind);
  if (!popup) return nullptr;
  popup->SetPlaceholderText(placeholderTextContents);
  return FillMessage(popup, titleTextContents, buttonTextContents, std::move(buttonCallback));
}

// `titleTextContents` is a pattern with the gaps {0}, {1} and {2}, which SetQuestion fills with
// the colour names in the order drawn. It is not shown as it stands.
Ref<PopupBase> PopupExtension::CreateKidslockOrNull(const std::string& titleTextContents, const std::string& yellow,
                                                    const std::string& green, const std::string& blue,
                                                    PopupCallback successCallback, int track, bool canRewind) const {
  const auto popup = Create<Kidslock>(EType::Kidslock, track, canRewind);
  if (!popup) return nullptr;
  popup->SetQuestion(titleTextContents, yellow, green, blue);
  // Sprites and names have to agree: circle 1 is index 0 and goes by the `yellow` name, circle 2
  // by `green`, circle 3 by `blue`. If two sprites were swapped, a right answer would count as a
  // miss.
  popup->SetCircle1Sprite(_kidslockCircleYellowSpr);
  popup->SetCircle2Sprite(_kidslockCircleGreenSpr);
  popup->SetCircle3Sprite(_kidslockCircleBlueSpr);
  // A right answer only runs this callback. The popup stays open unless the callback closes it, as
  // the one from Parentgate does.
  popup->AddListenerSuccess(std::move(successCallback));
  return popup;
}

// Texts and callbacks go in matching pairs: button 2 is like, button 3 privacy, button 4 the GDPR
// setting. Button 1 is not touched here.
Ref<PopupBase> PopupExtension::CreateSettingOrNull(const std::string& likeButtonTextContents,
                                                   const std::string& privacyTextContents,
                                                   const std::string& gdprSettingText, PopupCallback likeButtonCallback,
                                                   PopupCallback privacyButtonCallback,
                                                   PopupCallback gdprSettingButtonCallback, int track,
                                                   bool canRewind) const {
  const auto popup = Create<Scripts::Types::Setting>(EType::Setting, track, canRewind);
  if (!popup) return nullptr;
  popup->SetButton2Text(likeButtonTextContents);
  popup->SetButton3Text(privacyTextContents);
  popup->SetButton4Text(gdprSettingText);
  popup->AddListenerButton2(std::move(likeButtonCallback));
  popup->AddListenerButton3(std::move(privacyButtonCallback));
  popup->AddListenerButton4(std::move(gdprSettingButtonCallback));
  // These two setters are not part of PopupBase, so the popup is created as Setting itself.
  popup->SetLikeSprite(_settingLikeSpr);
  popup->SetPriavcySprite(_settingPrivacySpr);
  return popup;
}

// The same popup as a notification, so any change to CreateNotificationOrNull shows up here too.
// Quitting is left to the callback.
Ref<PopupBase> PopupExtension::CreateAppExitOrNull(const std::string& titleTextContents,
                                                   const std::string& buttonTextContents, PopupCallback buttonCallback,
                                                   int track, bool canRewind) const {
  return CreateNotificationOrNull(titleTextContents, buttonTextContents, std::move(buttonCallback), track, canRewind);
}

Ref<PopupBase> PopupExtension::CreateHomeOrNull(const std::string& titleTextContents,
                                                const std::string& subTextContents,
                                                const std::string& buttonTextContents, PopupCallback buttonCallback,
                                                int track, bool canRewind) const {
  const auto popup = Create<PopupBase>(EType::Home, track, canRewind);
  if (!popup) return nullptr;
  // The picture is fixed, so callers choose only the texts. Home stacks picture, title and
  // sub-title in ResetPadding, which runs again after these setters while `isUpdateRefresh` is
  // set, so their order does not matter.
  popup->SetSprite(_quitMabuSpr);
  popup->SetSubTitleText(subTextContents);
  return FillMessage(popup, titleTextContents, buttonTextContents, std::move(buttonCallback));
}

Ref<PopupBase> PopupExtension::CreatePrivacyPolicyOrNull(const std::string& titleTextContents,
                                                         const std::string& subTextContents,
                                                         const std::string& buttonTextContents,
                                                         PopupCallback buttonCallback, int track,
                                                         bool canRewind) const {
  const auto popup = Create<PopupBase>(EType::PrivacyPolicy, track, canRewind);
  if (!popup) return nullptr;
  // The sub-title is set apart, because FillMessage covers only the title and the button.
  popup->SetSubTitleText(subTextContents);
  return FillMessage(popup, titleTextContents, buttonTextContents, std::move(buttonCallback));
}

}  // namespace Tarvo::Module::Popup
