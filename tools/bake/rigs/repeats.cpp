/*
 * Multiplies map entries whose keys hold variables, one for each different key that the choices
 * produce. RepeatEntry handles an entry and RepeatInside its contents, each calling the other, and
 * the choices narrow on the way down to those that fit the keys above.
 */
#include "tools/bake/rigs/repeats.h"

#include <algorithm>

namespace bake {
namespace {

using platform::Data;

// The variables on which all choices agree: with rows, `$i` in the key also settles its row's `$x`.
Variables Agreed(const std::vector<Variables>& choices) {
  // Needs at least one choice; RepeatEntry passes a list that still holds the choice it is working
  // on.
  Variables agreed = choices.front();
  std::erase_if(agreed, [&](const auto& variable) {
    return std::any_of(choices.begin(), choices.end(), [&](const Variables& choice) {
      const auto other = choice.find(variable.first);
      return other == choice.end() || other->second.Fingerprint() != variable.second.Fingerprint();
    });
  });
  return agreed;
}

}  // namespace

std::vector<Repeat> RepeatEntry(const Data& entry, const std::vector<Variables>& choices) {
  const std::string_view pattern = entry.Key();
  // A key that the first choice leaves unchanged is not repeated, but its contents still see all
  // the choices.
  if (choices.empty() || Substitute(pattern, choices.front()) == pattern) {
    return {{entry.Key(), RepeatInside(entry, choices), {}}};
  }
  std::vector<Repeat> repeats;
  for (const Variables& choice : choices) {
    const std::string key = Substitute(pattern, choice);
    if (std::any_of(repeats.begin(), repeats.end(), [&](const Repeat& done) { return done.key == key; })) continue;
    std::vector<Variables> remaining = choices;
    // With the choices i=1 x=a, i=1 x=b and i=2 x=a, the key "arm$i" keeps two for "arm1", where
    // only i is bound, and one for "arm2", where x is bound too.
    std::erase_if(remaining, [&](const Variables& other) { return Substitute(pattern, other) != key; });
    Variables bound = Agreed(remaining);
    // The braces are evaluated from left to right, so `bound` is used before it is moved.
    repeats.push_back({key, RepeatInside(Substitute(entry, bound), remaining), std::move(bound)});
  }
  return repeats;
}

Data RepeatInside(const Data& data, const std::vector<Variables>& choices) {
  // Ends the recursion.
  if (data.Size() == 0) return data;
  Data result = data.IsMap() ? Data::Map() : Data::List();
  result.SetOrigin(data.Where());
  for (const Data& item : data) {
    if (data.IsList()) {
      // List items have no key to repeat by, so each stays a single item.
      result.Append(RepeatInside(item, choices));
    } else {
      for (Repeat& repeat : RepeatEntry(item, choices)) result.Set(repeat.key, std::move(repeat.value));
    }
  }
  return result;
}

}  // namespace bake
