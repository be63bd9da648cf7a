#pragma once

#include <optional>
#include <string>
#include <string_view>

// Files by path, for the platform's own use. The game goes through DataFolder.
namespace platform {

// Nothing unless it is a regular file that can be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// By temporary file, flush and rename, so that the file holds the old or the new bytes whenever the process dies.
// Returns 0 or the system's error number.
int ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace platform
