/*
 * Opens the consent popup with the two addresses of the server's init reply and starts loading the
 * next scene behind it, held. Confirming stores the consent and lets the held load activate.
 */
#include "app_shell/start_up/privacy_policy_scene.h"

#include "module/server/server_manager.h"
#include "platform/store/store.h"

namespace Tarvo::Module::CommonScene {

void PrivacyPolicyScene::Describe(Fields& fields) {
  fields("popup", popup);
  fields("nextScene", nextScene);
}

void PrivacyPolicyScene::OnFirstFrame() {
  const Server::InitData& data = Server::ServerManager::Instance().initResponse().data;
  popup->Open(data.service_url, data.privacy_url, Then(&PrivacyPolicyScene::OnButtonConfirm));
  _asyncOperation = Scenes::LoadInBackground(nextScene, Scenes::Activation::Held);
}

void PrivacyPolicyScene::OnButtonConfirm() {
  // The handle is empty until the load has begun and again after its release, so a repeated
  // confirmation does nothing.
  if (!_asyncOperation) return;
  StoreConsent();
  _asyncOperation->AllowActivation();
  _asyncOperation.reset();
}

void PrivacyPolicyScene::StoreConsent() {
  Store::SetInt(Id, 1);
  Store::Save();
}

}  // namespace Tarvo::Module::CommonScene
