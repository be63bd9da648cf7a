/*
 * Creates the one AndroidManager on demand and hands it out under both of its interfaces. The
 * bridge and the advertising identifiers share one NativeState service.
 */
#include "module/native/native_manager.h"

#include "module/native/android_manager.h"
#include "platform/core/service.h"
#include "platform/device/settings.h"

namespace Tarvo::Module::Native {
namespace {

struct NativeState {
  Ref<AndroidManager> bridge;
  std::string appId, bannerId, interstitialId, rewardId;
};

Ref<AndroidManager> Init() {
  const Ref<Object> object = Object::Create("AndroidManager");
  // Without this the bridge would go away with the scene in which it was first used, along with
  // its listeners.
  object->KeepAcrossScenes();
  return object->Add<AndroidManager>();
}

AndroidManager& Bridge() {
  // Taken by reference, so that the bridge made below is stored in the service and found by the
  // next call.
  Ref<AndroidManager>& bridge = Service<NativeState>().bridge;
  if (!bridge) bridge = Init();
  return *bridge;
}

}  // namespace

INativeMessageBridge& NativeManager::NativeBridge() { return Bridge(); }
NativeEvent& NativeManager::NativeEvent() { return Bridge(); }

std::string& NativeManager::APP_ID() { return Service<NativeState>().appId; }
std::string& NativeManager::BANNER_ID() { return Service<NativeState>().bannerId; }
std::string& NativeManager::INTERSTITIAL_ID() { return Service<NativeState>().interstitialId; }
std::string& NativeManager::REWARD_ID() { return Service<NativeState>().rewardId; }

void NativeManager::UseConfiguredUnits() {
  BANNER_ID() = Settings::Get("banner_unit").AsString();
  INTERSTITIAL_ID() = Settings::Get("interstitial_unit").AsString();
  // This also drops a reward unit assigned earlier, so assign one after this call; the app
  // identifier is left alone.
  REWARD_ID().clear();
}

}  // namespace Tarvo::Module::Native
