/*
 * Throws the fault for an empty handle, and logs the faults that Guarded catches.
 */
#include "platform/core/guard.h"

#include <stdexcept>

#include "platform/core/log.h"

namespace platform {

void ThrowEmptyHandle(std::string_view typeName) {
  throw std::logic_error(Format("empty handle to {0} used", typeName));
}

// Passed as an argument, the message keeps its own braces.
void LogFault(const std::exception& fault) { Log::Error("{0}", fault.what()); }

}  // namespace platform
