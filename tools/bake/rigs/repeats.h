// In a rig, any entry whose key holds a variable stands once for each of its values.
#pragma once

#include <vector>

#include "tools/bake/variables.h"

namespace bake {

// One copy of an entry.
struct Repeat {
  std::string key;
  // With its variables replaced, and the entries inside it repeated in turn.
  platform::Data value;
  // What the key has settled.
  Variables bound;
};

// `choices` are all combinations of values, as `Repeats` gives them.
std::vector<Repeat> RepeatEntry(const platform::Data& entry, const std::vector<Variables>& choices);

// The same for every entry of every map in `data`.
platform::Data RepeatInside(const platform::Data& data, const std::vector<Variables>& choices);

}  // namespace bake
