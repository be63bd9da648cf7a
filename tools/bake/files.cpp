/*
 * Moves bytes between the tools and the disk, YAML or another program, and turns failures into
 * exceptions that carry a message. YAML goes from ReadFile through ParseYaml to FromYaml, which
 * copies the tree into Data and gives every value a line. Run and Digest stand by themselves, and
 * no state is kept between calls.
 */
#include "tools/bake/files.h"

#include <fcntl.h>
#include <glib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

using platform::ContentError;
using platform::Data;
using platform::Format;
using platform::Origin;

// A null node matches none of the three tests and stays an empty Data. yaml-cpp counts lines from
// 0, hence the + 1; a map's value takes the line of its key.
Data FromYaml(const YAML::Node& node, Origin origin) {
  Data data;
  if (node.IsScalar()) data = node.Scalar();
  if (node.IsSequence()) {
    data = Data::List();
    for (const YAML::Node& item : node) data.Append(FromYaml(item, {origin.file, item.Mark().line + 1}));
  }
  if (node.IsMap()) {
    data = Data::Map();
    for (const auto& entry : node) {
      const Origin place{origin.file, entry.first.Mark().line + 1};
      const std::string key = entry.first.Scalar();
      if (data.Lookup(key)) throw ContentError(place, Format("\"{0}\" stands here twice", key));
      data.Set(key, FromYaml(entry.second, place));
    }
  }
  // Last, since the assignments above replace the whole Data.
  data.SetOrigin(origin);
  return data;
}

std::string ReadToEnd(int descriptor) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) bytes.append(buffer, count);
  return bytes;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(Format("cannot read {0}", file.string()));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  // Without the flush, a full disk might show only in the destructor, which reports nothing.
  if (!(stream << bytes << std::flush)) throw std::runtime_error(Format("cannot write {0}", file.string()));
}

Origin OriginIn(const std::filesystem::path& file, int line) { return {Origin::KeepName(file.string()), line}; }

Data ReadYaml(const std::filesystem::path& file) { return ParseYaml(ReadFile(file), file); }

Data ParseYaml(const std::string& text, const std::filesystem::path& file) {
  try {
    return FromYaml(YAML::Load(text), OriginIn(file, 1));
  } catch (const YAML::Exception& error) {
    throw ContentError(OriginIn(file, error.mark.line + 1), error.msg);
  }
}

std::string Run(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps the pipe's own descriptors out of the program; the copies that dup2 makes
  // stay open there.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its writing end first, or the read would never see the end of the output.
  // Reading comes before waitpid, because a child with more output than the pipe holds would block
  // and never exit.
  close(ends[1]);
  std::string output = ReadToEnd(ends[0]);
  close(ends[0]);
  if (error != 0) throw std::runtime_error(Format("cannot run {0}: {1}", command[0], std::strerror(error)));

  int status = 0;
  waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error(Format("{0} failed: {1}", command[0], output));
  return output;
}

std::string Digest(std::string_view bytes) {
  constexpr size_t kDigits = 20;
  gchar* hex =
      g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  // SHA-1 gives 40 hex digits; the first 20 are copied before GLib's string is freed.
  std::string digest(hex, kDigits);
  g_free(hex);
  return digest;
}

}  // namespace bake
