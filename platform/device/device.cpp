/*
 * Tells the game about its device and build, and keeps the language, the network flag and the quit
 * flag for the run. The network flag is only what SetReachable last stored, and quitting only
 * raises a flag that others must poll. A headless run uses frame time, UTC and, unless told
 * otherwise, English, and it opens no links, so these answers do not depend on the machine.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/device/settings.h"
#include "platform/engine/options.h"
#include "platform/net/url.h"

namespace platform {
namespace {

constexpr std::int64_t kVirtualStartMillis = 1'767'268'800'000;  // noon on 1 January 2026

Language SystemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  Language language = Language::English;
  // SDL returns null on failure and ends the list with an entry whose language is null. Only the
  // first entry, the most preferred, is tried, and its country may be null too.
  if (locales && locales->language) {
    language = LanguageOfLocale(locales->language, locales->country ? locales->country : "");
  }
  SDL_free(locales);
  return language;
}

Language ChooseLanguage() {
  const Options& options = LaunchOptions();
  // A given name that does not parse becomes Unknown; it does not fall back to the system's
  // language.
  if (!options.language.empty()) return ParseLanguage(options.language).value_or(Language::Unknown);
  return options.headless ? Language::English : SystemLanguage();
}

struct DeviceState {
  // Chosen once, when the state is first used, so the launch options must be set before that.
  Language language = ChooseLanguage();
  bool reachable = true;
  bool quitting = false;
};

}  // namespace

Language Device::GetLanguage() { return Service<DeviceState>().language; }
bool Device::IsDebugBuild() { return LaunchOptions().debug; }

std::string_view Device::PackageName() { return "com.tarvo.wardling"; }
std::string_view Device::Version() { return WARDLING_VERSION; }

int Device::VersionCode() {
  int code = 0;
  // Each component takes two decimal digits: "1.2.3" goes through 1 and 102 to 10203. One that is
  // not a number counts as 0.
  for (const std::string& component : Split(Version(), '.')) code = code * 100 + ParseInt(component).value_or(0);
  return code;
}

std::int64_t Device::UnixMillis() {
  if (LaunchOptions().headless) {
    // Uses real time, so the time scale does not bend the wall clock; 1.5 seconds of frames add
    // 1500.
    return Settings::Get("clock").AsInt64(kVirtualStartMillis) + std::llround(Time::RealNow() * 1000);
  }
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::optional<DateTime> Device::LocalTime(std::int64_t unixMillis) {
  // Rounds down and not towards zero, so that a moment before 1970 lands in its own second: -1 ms
  // gives -1, not 0.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(unixMillis)).count();
  std::tm time{};
  if (!(LaunchOptions().headless ? gmtime_r : localtime_r)(&seconds, &time)) return std::nullopt;
  const int year = time.tm_year + 1900;
  if (year < 1 || year > 9999) return std::nullopt;
  return DateTime{year, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

bool Device::IsReachable() { return Service<DeviceState>().reachable; }
void Device::SetReachable(bool reachable) { Service<DeviceState>().reachable = reachable; }

bool Device::OpenLink(const std::string& url) {
  if (!IsWebUrl(url)) {
    Log::Warning("Not opening \"{0}\": only http and https links are opened", url);
    return false;
  }
  Log::Info("Opening {0}", url);
  if (LaunchOptions().headless || SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("Cannot open {0}: {1}", url, SDL_GetError());
  return false;
}

void Device::Quit() {
  // The exchange returns the old flag, so repeated calls trace "quit" once.
  if (!std::exchange(Service<DeviceState>().quitting, true)) Trace::Emit("quit");
}

bool Device::IsQuitting() { return Service<DeviceState>().quitting; }

}  // namespace platform
