// Behind a picture and a loading bar: asks the service, loads the language pack, and passes the gates of maintenance,
// forced update and consent. Whatever keeps the game from starting ends in a popup that quits.
#pragma once

#include <cstdint>
#include <optional>

#include "app_shell/app_shell.h"
#include "module/localize/bundle_request_error.h"
#include "module/server/records.h"
#include "platform/device/device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace Tarvo::Module::CommonScene {

class SplashScene : public Component {
 public:
  Ref<SpriteRenderer> bg;
  Ref<Slider> loadingBar;
  Ref<Image> loadingbarBack, loadingbarFront;
  std::string nextScene;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void InitProgressBar();
  void InitBackground();
  Routine CDelayTime();

  void OnInternetConnectOk();
  Routine CInitRequestToServer(Callback<bool> onResult);
  void LoadPack(bool requestSucceeded);
  void OnPackLoaded(bool success, const Localize::bundleRequestError& errorInfo);

  static bool IsMaintenance(const Server::InitResponse& reply);
  static bool IsForceUpdate(const Server::InitResponse& reply);
  static void SetLocalPush(const Server::InitResponse& reply);
  // In the device's time zone; nothing outside the calendar.
  static std::optional<DateTime> GetDateTimeByMilliseconds(std::int64_t millis) { return Device::LocalTime(millis); }

  void ShowMaintenancePopup(std::int64_t endMillis);
  void ShowForceUpdatePopup(const Server::InitResponse& reply);
  void ShowExceptionPopup();
  void ShowBundleLoadExceptionPopup(const std::string& message, const std::string& buttonLabel);

  void LoadNextScene();
  void OnPrivacyAgreed();
  void OpenStoreAndQuit(const std::string& storeLink);
  void Quit() { Device::Quit(); }

  bool _isStart = false;          // the scene has been shown for long enough
  bool _isBundleLoading = false;  // the pack is loaded and the gates are passed
  bool _replied = false;
};

}  // namespace Tarvo::Module::CommonScene
