#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/callback.h"

namespace platform {

// The analytics service. Its events go to the trace and nowhere else.
class Analytics {
 public:
  enum class Status { Available, UnavailableDisabled };

  struct Parameter {
    std::string name;
    std::int64_t value = 0;
  };

  static constexpr const char* kValueParameter = "value";

  // Answers in the next frame, on the main thread. The setting `"analytics": false` makes it unavailable.
  static void CheckReady(Callback<Status> onChecked);
  static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});
};

}  // namespace platform
