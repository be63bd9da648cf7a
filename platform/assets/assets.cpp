/*
 * Opens a baked folder and serves its entries by kind and name. Open fills one Library held by
 * Service, and the other functions read that same object, so it has to run first. Find decodes an
 * entry when it is first asked for and keeps the result, while ReadBytes and ReadData follow a
 * file reference to the disk each time.
 */
#include "platform/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>

#include "platform/core/service.h"

namespace platform {
namespace {

// The index is a list of [kind, name, entry, name, entry, ...], sorted by name. Entries stay encoded until they are
// asked for, since a scene uses few of them.
struct Library {
  struct Entry {
    std::string name;
    std::string encoded;
  };

  const std::vector<Entry>& OfKind(std::string_view kind) const {
    static const std::vector<Entry> kNone;
    const auto found = std::find_if(kinds.begin(), kinds.end(), [&](const auto& other) { return other.first == kind; });
    return found == kinds.end() ? kNone : found->second;
  }

  std::string folder;
  std::vector<std::pair<std::string, std::vector<Entry>>> kinds;
  // Keyed by the address of an Entry, so the lists in `kinds` must not grow or move once Find has
  // been used. A rehash leaves the values in place, which lets Find hand out pointers to them.
  std::unordered_map<const Entry*, Data> decoded;
};

}  // namespace

void Assets::Open(const std::string& folder) {
  // The folder is set before the index is read, because ReadData builds its path from it. The
  // assignment also drops the entries of a folder opened earlier.
  Library& library = Service<Library>() = {folder};
  for (const Data& row : ReadData(kIndexFile)) {
    auto& entries = library.kinds.emplace_back(row.At(0).AsText(), 0).second;
    // Item 0 is the kind, so pairs start at 1: a row of five holds two entries, at 1 and 2 and at
    // 3 and 4.
    for (size_t i = 1; i < row.Size(); i += 2) entries.push_back({row.At(i).AsText(), row.At(i + 1).AsText()});
  }
}

const Data* Assets::Find(std::string_view kind, std::string_view name) {
  Library& library = Service<Library>();
  const auto& entries = library.OfKind(kind);
  // A binary search, right only while names are sorted as std::string compares them. It gives the
  // first name that is not less than the wanted one, hence the equality test after it.
  const auto found =
      std::partition_point(entries.begin(), entries.end(), [&](const auto& entry) { return entry.name < name; });
  if (found == entries.end() || found->name != name) return nullptr;
  const auto [slot, isNew] = library.decoded.try_emplace(&*found);
  if (isNew) slot->second = Data::Decode(found->encoded);
  return &slot->second;
}

std::vector<std::string> Assets::Names(std::string_view kind) {
  std::vector<std::string> names;
  for (const auto& entry : Service<Library>().OfKind(kind)) names.push_back(entry.name);
  return names;
}

std::string Assets::PathOf(const Data& file) { return Service<Library>().folder + '/' + file.AsText(); }

std::string Assets::ReadBytes(const Data& file) {
  const std::string path = PathOf(file);
  std::ifstream stream(path, std::ios::binary | std::ios::ate);
  // The stream opens at its end, so tellg gives the size. If opening failed, the buffer is empty
  // and the read below fails too, so both cases reach the same error.
  std::string bytes(stream ? static_cast<size_t>(stream.tellg()) : 0, '\0');
  if (!stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw ContentError({}, Format("cannot read the game's content: {0}", path));
  }
  return bytes;
}

Data Assets::ReadData(const Data& file) { return Data::Decode(ReadBytes(file)); }

}  // namespace platform
