#pragma once

#include <string>

#include "module/native/native_event.h"
#include "module/native/native_message_bridge.h"

namespace Tarvo::Module::Native {

// The way to the native plugin. The bridge is made on first use and lives for the whole run.
class NativeManager {
 public:
  static INativeMessageBridge& NativeBridge();
  static Native::NativeEvent& NativeEvent();

  // The advertising identifiers, to be assigned at start-up. For an empty unit the test unit is used.
  static std::string& APP_ID();
  static std::string& BANNER_ID();
  static std::string& INTERSTITIAL_ID();
  static std::string& REWARD_ID();
  // Takes the banner and interstitial units from the settings. There is no unit for rewards.
  static void UseConfiguredUnits();
};

}  // namespace Tarvo::Module::Native
