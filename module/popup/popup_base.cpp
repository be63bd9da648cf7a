/*
 * Holds what popups have in common: fonts, the exit button, refitting and the fallback setters.
 * Fonts are applied on creation, closing is wired on the first frame, and ResetPadding runs from
 * OnFrame while `isUpdateRefresh` is set. A kind that overrides one of these steps has to call its
 * base's version too, or it loses that behaviour.
 */
#include "module/popup/popup_base.h"

#include "module/core/custom_ui_button.h"
#include "module/localize/localize_resource_manager.h"
#include "module/popup/popup_manager.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Popup {

void PopupBase::OnCreate() {
  // Kinds call this before their first ResetPadding, so that labels are measured in the font they
  // will be shown in.
  for (const Ref<Label>& label : GetAllInChildren<Label>()) Localize::LocalizeResourceManager::ApplyFont(*label);
}

// Wired this late so that the listeners a caller adds right after creation run before the popup closes.
void PopupBase::OnFirstFrame() {
  Log::Info("{0}", Name());
  // `isAutoDestroy` is read only here, so changing it after the first frame has no effect.
  if (isAutoDestroy) exitButton->onComplete.Add(PopupManager::Instance().Then(&PopupManager::DestroyPopup));
}

void PopupBase::OnFrame() {
  // Texts and sprites are often set after creation, and this lets the panel follow their new size.
  // With the flag off, the caller has to call ResetPadding after such a change.
  if (isUpdateRefresh) ResetPadding();
}

void PopupBase::Listen(const Ref<Core::CustomUIButton>& button, PopupCallback endCallback) {
  // Adds a listener beside those already there, and passes this popup on so that the callback can
  // read from it.
  button->onComplete.Add(Then([this, endCallback = std::move(endCallback)] { endCallback(this); }));
}

void PopupBase::SetActiveExitButton(bool active) { exitButton->SetActive(active); }
void PopupBase::HideExitButton() { exitButton->Get<Image>()->SetEnabled(false); }

void PopupBase::WarnUnsupported(std::string_view what) const {
  // `what` goes into the sentence as it is, so it brings its own Korean particle.
  Log::Warning("{0} 은 {1} 지정할 수 없습니다.", Name(), what);
}

void PopupBase::SetTitleText(const std::string&) { WarnUnsupported("TitleText를"); }
void PopupBase::SetSubTitleText(const std::string&) { WarnUnsupported("SubTitleText를"); }
void PopupBase::SetSprite(const Sprite&) { WarnUnsupported("Sprite를"); }
// The callback is dropped here and never runs, on any kind that has no such button.
void PopupBase::AddListenerButton1(PopupCallback) { WarnUnsupported("Button1 Callback을를"); }
void PopupBase::AddListenerButton2(PopupCallback) { WarnUnsupported("Button2 Callback을를"); }
void PopupBase::AddListenerButton3(PopupCallback) { WarnUnsupported("Button3 Callback을를"); }
void PopupBase::AddListenerButton4(PopupCallback) { WarnUnsupported("Button4 Callback을를"); }
void PopupBase::SetButton1Text(const std::string&) { WarnUnsupported("Button1Text를"); }
void PopupBase::SetButton2Text(const std::string&) { WarnUnsupported("Button2Text를"); }
void PopupBase::SetButton3Text(const std::string&) { WarnUnsupported("Button3Text를"); }
void PopupBase::SetButton4Text(const std::string&) { WarnUnsupported("Button4Text를"); }
void PopupBase::SetExitButton(PopupCallback) { WarnUnsupported("SetExitButton"); }

void PopupBase::Describe(Fields& fields) {
  fields("exitButton", exitButton);
  fields("isAutoDestroy", isAutoDestroy);
  fields("isUpdateRefresh", isUpdateRefresh);
}

}  // namespace Tarvo::Module::Popup
