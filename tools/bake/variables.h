// What all content formats share: `$name` variables, entries repeated by `each`, and overriding by merging.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/data.h"

namespace bake {

using Variables = std::map<std::string, platform::Data, std::less<>>;

// Replaces `$name` and `$(name)`. The longest known name matches, so `$child_cough` needs no brackets. An unknown one
// stays as it is.
std::string Substitute(std::string_view text, const Variables& variables);

// The same in all keys and scalars. A scalar that is just one variable takes its whole value, be it a list or a map.
platform::Data Substitute(const platform::Data& data, const Variables& variables);

// The variables for each repeat. `each` is one of
//   {child: [pinky, elon], i: 0..2}        every combination
//   [{i: 0, x: -2}, {i: 1, x: 3}]          rows
//   [pinky, elon]                          values of `$child`
std::vector<Variables> Repeats(const platform::Data& each);

// A copy of a map in which every entry that has an `each` stands once for each repeat. Deeper maps are left alone.
platform::Data ExpandEach(const platform::Data& map);

// Maps merge key by key, all the way down; anything else is replaced.
void Merge(platform::Data& base, const platform::Data& overrides);

}  // namespace bake
