#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The files that the game keeps between runs. Only plain names are taken, so no caller can reach outside the folder.
class DataFolder {
 public:
  // Not empty, not hidden, not too long, and without a separator or a control character.
  static bool IsPlainName(std::string_view name);

  static bool Has(std::string_view name);
  // Nothing when the file is absent or cannot be read.
  static std::optional<std::string> Read(std::string_view name);
  // All or nothing, whenever the process dies. A failure is logged as an error.
  static bool Write(std::string_view name, std::string_view bytes);
  static bool Rename(std::string_view name, std::string_view newName);
};

}  // namespace platform
