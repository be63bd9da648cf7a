/*
 * Carries the traffic of a plugin both ways: Call traces a request before the derived class
 * answers it, and Send delivers a message later.
 */
#include "module/native/plugin/plugin.h"

#include "platform/core/trace.h"

namespace Tarvo::Module::Native {

Json Plugin::Call(std::string_view method, const Arguments& arguments) {
  std::vector<TraceValue> traced;
  for (const Json& argument : arguments) {
    traced.push_back(argument.IsString() ? TraceValue(argument.AsString()) : TraceValue(argument.AsBool()));
  }
  Trace::Emit("plugin", {{"call", method}, {"args", TraceValue::List(traced)}});
  return Answer(method, arguments);
}

void Plugin::Send(const std::string& message, const std::string& payload) {
  // The texts are captured by copy, because the caller's strings may be gone by the next frame.
  After(0, [this, message, payload] { onMessage(message, payload); });
}

}  // namespace Tarvo::Module::Native
