/*
 * Maps plain names to paths in the data folder and does the file work there. Each operation checks
 * its names before PathOf builds a path. Has and Read answer a refused name quietly, while Write
 * and Rename log it and return false.
 */
#include "platform/store/data_folder.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/engine/options.h"
#include "platform/store/whole_file.h"

namespace platform {
namespace {

constexpr size_t kMaxNameBytes = 200;

std::string PathOf(std::string_view name) { return Format("{0}/{1}", LaunchOptions().dataFolder, name); }

bool Succeeded(std::string_view name, const std::error_code& error) {
  if (error) Log::Error("Cannot write {0}: {1}", name, error.message());
  return !error;
}

bool CheckName(std::string_view name) {
  // Succeeded always returns false here, and logs the refusal in the same form as a failed write.
  return DataFolder::IsPlainName(name) || Succeeded(name, std::make_error_code(std::errc::invalid_argument));
}

}  // namespace

bool DataFolder::IsPlainName(std::string_view name) {
  // Unsigned, since a signed char would make the bytes of non-ASCII UTF-8 negative and so smaller
  // than a space.
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == 0x7f || c == '/' || c == '\\'; };
  // The test for empty has to come before name[0]. Refusing a leading dot also rules out "." and
  // "..".
  return !name.empty() && name.size() <= kMaxNameBytes && name[0] != '.' &&
         std::none_of(name.begin(), name.end(), isForbidden);
}

bool DataFolder::Has(std::string_view name) {
  std::error_code ignored;
  return IsPlainName(name) && std::filesystem::exists(PathOf(name), ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  return IsPlainName(name) ? ReadWholeFile(PathOf(name)) : std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  // ReplaceFile returns an errno value, and 0 becomes an error code that means success.
  return CheckName(name) && Succeeded(name, {ReplaceFile(PathOf(name), bytes), std::generic_category()});
}

bool DataFolder::Rename(std::string_view name, std::string_view newName) {
  if (!CheckName(name) || !CheckName(newName)) return false;
  std::error_code error;
  std::filesystem::rename(PathOf(name), PathOf(newName), error);
  return Succeeded(newName, error);
}

}  // namespace platform
