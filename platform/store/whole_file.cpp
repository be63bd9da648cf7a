/*
 * Reads a file in one piece, and replaces one by way of a temporary file beside it. ReplaceFile
 * writes, flushes and closes before it renames, so the target's name never points to bytes that
 * were not flushed. The first error is the one returned, and it also removes the temporary file.
 */
#include "platform/store/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

int WriteAndFlush(int file, std::string_view bytes) {
  // A write may take only part: 4 of 10 bytes leaves 6 for the next round. An interrupted call is
  // simply repeated.
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(file) == 0 ? 0 : errno;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that became shorter since its size was taken fails here instead of giving padded bytes.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

int ReplaceFile(const std::string& path, std::string_view bytes) {
  // Hidden, so that it is no name that DataFolder would take.
  const std::filesystem::path target(path);
  // In the same folder, since a rename replaces a file atomically only within one file system.
  // "data/a.json" is written as "data/.a.json.new".
  const std::filesystem::path temporary = target.parent_path() / ("." + target.filename().string() + ".new");
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return errno;

  int error = WriteAndFlush(file, bytes);
  if (close(file) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  return error;
}

}  // namespace platform
