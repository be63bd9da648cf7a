/*
 * Sends log lines and reports of missing content to Trace as named events, each with two text
 * fields.
 */
#include "platform/core/log.h"

#include "platform/core/trace.h"

namespace platform {

void Log::Write(std::string_view level, std::string_view text) {
  Trace::Emit("log", {{"level", level}, {"text", text}});
}

void Log::Missing(std::string_view what, std::string_view name) {
  Trace::Emit("missing", {{"what", what}, {"name", name}});
}

}  // namespace platform
