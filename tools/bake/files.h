// Files and outside programs, for the tools. Everything here throws on failure.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/data.h"

namespace bake {

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

platform::Origin OriginIn(const std::filesystem::path& file, int line);

// Every value knows its line. A key written twice in one map is an error.
platform::Data ReadYaml(const std::filesystem::path& file);
platform::Data ParseYaml(const std::string& text, const std::filesystem::path& file);

// Runs a program without a shell, and returns what it wrote to standard output and standard error.
std::string Run(const std::vector<std::string>& command);

// A short name that differs for different bytes.
std::string Digest(std::string_view bytes);

}  // namespace bake
