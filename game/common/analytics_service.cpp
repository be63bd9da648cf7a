/*
 * Turns an event's name and its whole-number parameters into one trace record, with the parameters
 * as a map under "params", empty if there are none.
 */
#include "game/common/analytics_service.h"

#include "platform/core/trace.h"

namespace Game::Wardling::Scripts::Common {

void AnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) const {
  std::vector<platform::TraceField> fields;
  for (const Parameter& parameter : parameters) fields.push_back({parameter.name, parameter.value});
  platform::Trace::Emit("analytics", {{"name", name}, {"params", platform::TraceValue::Map(fields)}});
}

}  // namespace Game::Wardling::Scripts::Common
