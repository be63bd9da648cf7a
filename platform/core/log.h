// The log. An error fails every test that does not expect it.
#pragma once

#include <string_view>

#include "platform/core/format.h"

namespace platform::Log {

void Write(std::string_view level, std::string_view text);

template <class... Args>
void Info(std::string_view pattern, const Args&... arguments) {
  Write("info", Format(pattern, arguments...));
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... arguments) {
  Write("warning", Format(pattern, arguments...));
}

template <class... Args>
void Error(std::string_view pattern, const Args&... arguments) {
  Write("error", Format(pattern, arguments...));
}

// Content was asked for and is not there. `what` is its kind: "sprite", "animation", "template", ...
void Missing(std::string_view what, std::string_view name);

}  // namespace platform::Log
