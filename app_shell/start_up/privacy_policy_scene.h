// Asks for consent as a scene of its own, while the next scene waits in the background.
#pragma once

#include <optional>

#include "app_shell/start_up/privacy_policy_popup.h"
#include "platform/scene/scenes.h"

namespace Tarvo::Module::CommonScene {

class PrivacyPolicyScene : public Component {
 public:
  static constexpr const char* Id = "privacy_policy_scene_player_prefabs_id";  // stored: 1 once agreed

  Ref<PrivacyPolicyPopup> popup;
  std::string nextScene;

  static void StoreConsent();
  void OnButtonConfirm();
  void Describe(Fields& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  std::optional<SceneLoad> _asyncOperation;  // until it is released
};

}  // namespace Tarvo::Module::CommonScene
