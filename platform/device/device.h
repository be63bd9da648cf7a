#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/language.h"

namespace platform {

struct DateTime {
  int year = 0, month = 0, day = 0;  // January is 1
  int hour = 0, minute = 0, second = 0;
};

// What the game knows of the machine that it runs on, and of its own build.
class Device {
 public:
  static Language GetLanguage();
  static bool IsDebugBuild();

  static std::string_view PackageName();
  static std::string_view Version();  // "1.2.3"
  static int VersionCode();           // 10203

  // Since 1970 UTC. When headless it starts at a fixed moment (or the setting "clock") and moves with the frames.
  static std::int64_t UnixMillis();
  static std::int64_t UnixSeconds() { return UnixMillis() / 1000; }
  // In the device's time zone, which is UTC when headless. Nothing outside the years 1 to 9999.
  static std::optional<DateTime> LocalTime(std::int64_t unixMillis);

  static bool IsReachable();
  static void SetReachable(bool reachable);  // the driver's `network on` and `network off`

  // Hands an http or https address to the system's opener; when headless it is only logged. False for anything else.
  // The game calls Native::OpenLink, which knows the addresses that are the game's own.
  static bool OpenLink(const std::string& url);

  // Asks the window or the driver to end the run after this frame.
  static void Quit();
  static bool IsQuitting();
};

}  // namespace platform
