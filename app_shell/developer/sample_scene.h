// A developer's scene with a button for each thing that the native plugin does: `--scene NativeSampleScene`.
#pragma once

#include "platform/scene/fields.h"
#include "platform/ui/button.h"

class SampleScene : public platform::Component {
 public:
  static constexpr auto kNameInScenes = "NativeSampleScene";

  platform::Ref<platform::Button> btnWebView, btnSetPush, btnInterstitial, btnPopup, btnYoutube, btnWebAppView,
      btnReward;

  void Describe(platform::Fields& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  std::string _termsUrl, _storeId, _channelUrl, _searchUrl;
};
