/*
 * Answers the readiness question from a setting, and turns each event into one trace record that
 * holds its name and a map of its parameters.
 */
#include "platform/device/analytics.h"

#include "platform/core/trace.h"
#include "platform/device/answers.h"
#include "platform/device/settings.h"

namespace platform {

void Analytics::CheckReady(Callback<Status> onChecked) {
  const bool enabled = Settings::Get("analytics").AsBool(true);
  // Posted and not called directly, so the callback runs from Answers::Deliver, after this call
  // has returned.
  Answers::Post(std::move(onChecked), enabled ? Status::Available : Status::UnavailableDisabled);
}

void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  std::vector<TraceField> fields;
  fields.reserve(parameters.size());
  for (const Parameter& parameter : parameters) fields.push_back({parameter.name, parameter.value});
  Trace::Emit("analytics", {{"name", name}, {"params", TraceValue::Map(fields)}});
}

}  // namespace platform
