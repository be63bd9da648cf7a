#pragma once

#include <stdexcept>
#include <string>

#include "platform/net/json.h"

namespace platform {

class BadSettings : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The JSON object of `--settings FILE`: addresses and the like that are not built in. docs/services.md lists its keys.
//   Settings::Get("service").AsString()
class Settings {
 public:
  static bool AreGiven();
  // Null when the key, or the whole file, is absent.
  static const Json& Get(std::string_view key);

  // For the engine. An empty path is no file. Throws BadSettings when the file cannot be read or is not a JSON object.
  static void Load(const std::string& path);
};

}  // namespace platform
