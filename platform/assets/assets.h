// The baked content. Everything is found by kind and name in one index; no name is ever joined into a path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/data.h"

namespace platform::Assets {

inline constexpr std::string_view kIndexFile = "index.bin";

// Reads the index of a baked folder. Throws a ContentError when there is none.
void Open(const std::string& folder);

// The entry that the bake published, or null. It stays valid for the whole run.
const Data* Find(std::string_view kind, std::string_view name);

// Sorted.
std::vector<std::string> Names(std::string_view kind);

// For a value that `Bake::AddFile` or `Bake::AddData` returned, found in an entry. The last two throw a ContentError.
std::string PathOf(const Data& file);
std::string ReadBytes(const Data& file);
Data ReadData(const Data& file);

}  // namespace platform::Assets
