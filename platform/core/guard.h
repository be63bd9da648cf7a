// The fence round every hook, callback and routine: a fault inside ends that one call with a logged error.
#pragma once

#include <exception>
#include <string_view>

namespace platform {

[[noreturn]] void ThrowEmptyHandle(std::string_view typeName);
void LogFault(const std::exception& fault);

// False when the call ended in a fault.
template <class F>
bool Guarded(F&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& fault) {
    LogFault(fault);
    return false;
  }
}

}  // namespace platform
