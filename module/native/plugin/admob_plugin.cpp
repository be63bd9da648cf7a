/*
 * Plays the advertising plugin with local prefabs. Answer picks the action by method name, and
 * outcomes go back through Send, a frame later. A banner is one object that is switched on and
 * off, while interstitials and rewards share one card whose closing releases the messages waiting
 * in _dueOnClose.
 */
#include "module/native/plugin/admob_plugin.h"

#include <cmath>

#include "module/native/plugin/overlay.h"
#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widget.h"

namespace Tarvo::Module::Native {
namespace {

bool NeedsConsent() { return Settings::Get("consent_form").AsBool(); }

}  // namespace

Json AdmobPlugin::Answer(std::string_view method, const Arguments& arguments) {
  if (method == "isGdprSettingRequired") return NeedsConsent();

  if (method == "init") {
    Init();
  } else if (method == "addBanner") {
    // No banner is made here; the height is the last one measured, so it is 0 until OnFrame has
    // seen a visible banner.
    Send("OnSuccessAddBanner", ToText(_reportedHeight));
  } else if (method == "showBannerView") {
    ShowBanner();
  } else if (method == "hideBannerView") {
    HideBanner();
  } else if (method == "showInterstitial") {
    Send("OpenInterstitial", "house");
    ShowCard("ClosedInterstitial", "house");
  } else if (method == "showReward") {
    // The second argument returns as the payload when the card closes. With fewer than two
    // arguments, at() throws.
    ShowCard("RewardCallback", arguments.at(1).AsString());
  } else if (method == "gdprSetting") {
    Overlay::Show("plugin/consent_card");
  }
  return {};
}

void AdmobPlugin::Init() {
  if (!NeedsConsent()) {
    Send("OnInitAdmob", "");
    return;
  }
  Send("ShowConsentForm", "");
  // Initialisation is reported when the card closes, not when it opens. A missing prefab does not
  // hold it up, since Show then runs the callback at once.
  Overlay::Show("plugin/consent_card", Then(&AdmobPlugin::Send, "OnInitAdmob", ""));
}

void AdmobPlugin::ShowBanner() {
  if (!_banner) {
    const Ref<Object> prefab = Prefab("plugin/banner");
    if (!prefab) {
      Send("OnFailedAddBanner", "no banner");
      return;
    }
    _banner = Instantiate(prefab);
    _banner->KeepAcrossScenes();
  }
  _banner->SetActive(true);
}

// The height stays as reported, so that the next stage is laid out for the banner's return.
void AdmobPlugin::HideBanner() {
  if (_banner) _banner->SetActive(false);
}

// The banner grows and shrinks with the window.
void AdmobPlugin::OnFrame() {
  if (!_banner || !_banner->IsActive()) return;
  const Ref<Widget> strip = _banner->Find<Widget>("Strip");
  const auto height = static_cast<int>(std::lround(strip->LocalToScreen().BoundsOf(strip->LocalRect()).Size().y));
  // The exchange stores the new height and compares the old one: going from 0 to 90 sends "90"
  // once, and the next frame compares 90 with 90 and sends nothing.
  if (std::exchange(_reportedHeight, height) != height) Send("OnAdBannerOpen", ToText(height));
}

void AdmobPlugin::ShowCard(const char* closingMessage, const std::string& payload) {
  // An interstitial and a reward asked for together both wait here, but a second reward overwrites
  // the payload of the first.
  _dueOnClose[closingMessage] = payload;
  Overlay::Show("plugin/house_card", Then(&AdmobPlugin::OnCardClosed));
}

void AdmobPlugin::OnCardClosed() {
  // Asking twice for an open card registers this callback twice. Emptying the map before sending
  // leaves the second run nothing to repeat.
  for (const auto& [message, payload] : std::exchange(_dueOnClose, {})) Send(message, payload);
}

}  // namespace Tarvo::Module::Native
