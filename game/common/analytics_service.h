#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::Wardling::Scripts::Common {

// What stands behind the analytics facade. Events go to the trace, and nothing leaves the device.
class AnalyticsService {
 public:
  enum class Status { Available, Unavailable };

  struct Parameter {
    std::string name;
    long long value = 0;
  };

  static constexpr const char* kValueParameter = "value";

  Status status = Status::Available;  // what the readiness check will find

  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {}) const;
};

}  // namespace Game::Wardling::Scripts::Common
