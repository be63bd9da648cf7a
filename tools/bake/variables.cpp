/*
 * Fills variables into content and repeats or merges its entries. UseAt finds the variable at the
 * start of a text, and both forms of Substitute rest on it. ExpandEach gets one set of variables
 * for each repeat from Repeats and substitutes them into a copy of the entry, key included. Merge
 * stands apart from these. Nothing is kept between calls.
 */
#include "tools/bake/variables.h"

#include <cctype>

namespace bake {
namespace {

using platform::Data;
using platform::Format;

struct Use {
  // Points into the Variables that were searched, so it must not outlive them. Null means that no
  // variable matched.
  const Data* value = nullptr;
  size_t length = 0;
};

// The variable that `text` starts with. A name ends before anything but a small letter, so `$item` is no use of `$i`.
Use UseAt(std::string_view text, const Variables& variables) {
  Use longest;
  if (!text.starts_with('$')) return longest;
  for (const auto& [name, value] : variables) {
    // The brackets mark the end of the name, so no longer one can match. The 3 counts the dollar
    // and both brackets: "$(i)" is 4 long.
    if (text.starts_with("$(" + name + ")")) return {&value, name.size() + 3};
    const size_t length = name.size() + 1;
    if (!text.substr(1).starts_with(name) || length < longest.length) continue;
    // islower is undefined for negative values, which a plain char can have outside ASCII, hence
    // the cast.
    if (length == text.size() || !std::islower(static_cast<unsigned char>(text[length]))) longest = {&value, length};
  }
  return longest;
}

// A list as it stands, or the whole numbers of "first..last".
std::vector<Data> ValuesOf(const Data& values) {
  if (values.IsList()) return values.Items();
  const std::string_view text = values.AsText();
  const size_t dots = text.find("..");
  const auto first = platform::ParseInt(text.substr(0, dots));
  const auto last = dots == std::string_view::npos ? std::nullopt : platform::ParseInt(text.substr(dots + 2));
  // A text without dots has no `last` and ends up here too.
  if (!first || !last) values.Fail("expected a list, or a range such as 0..4");
  std::vector<Data> numbers;
  // Both ends count: 0..4 gives five numbers. A range that runs backwards, such as 3..1, gives
  // none.
  for (int number = *first; number <= *last; ++number) numbers.emplace_back(number).SetOrigin(values.Where());
  return numbers;
}

std::vector<Variables> Combinations(const Data& each) {
  // Starts with one empty set, which each variable multiplies by its number of values: two
  // children and 0..2 give six sets, with the later variable changing fastest. A variable without
  // values leaves no sets at all.
  std::vector<Variables> repeats(1);
  for (const Data& variable : each) {
    std::vector<Variables> longer;
    for (Variables& repeat : repeats) {
      for (const Data& value : ValuesOf(variable)) {
        repeat[variable.Key()] = value;
        longer.push_back(repeat);
      }
    }
    repeats = std::move(longer);
  }
  return repeats;
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
  std::string result;
  while (!text.empty()) {
    const Use use = UseAt(text, variables);
    result += use.value ? use.value->AsText() : text.substr(0, 1);
    // Moves on in the source text only, so a `$` inside an inserted value is not replaced again.
    text.remove_prefix(use.value ? use.length : 1);
  }
  return result;
}

Data Substitute(const Data& data, const Variables& variables) {
  if (data.IsNull()) return data;
  Data result = data.IsMap() ? Data::Map() : Data::List();
  if (data.IsScalar()) {
    const Use use = UseAt(data.AsText(), variables);
    // Returned as it is, with the origin of the value and not that of the place where it is used.
    if (use.value && use.length == data.AsText().size()) return *use.value;
    result = Substitute(std::string_view(data.AsText()), variables);
  }
  for (const Data& item : data) {
    if (data.IsMap()) {
      result.Set(Substitute(std::string_view(item.Key()), variables), Substitute(item, variables));
    } else {
      result.Append(Substitute(item, variables));
    }
  }
  result.SetOrigin(data.Where());
  return result;
}

std::vector<Variables> Repeats(const Data& each) {
  if (each.IsMap()) return Combinations(each);
  std::vector<Variables> repeats;
  for (const Data& row : ValuesOf(each)) {
    Variables& variables = repeats.emplace_back();
    if (!row.IsMap()) {
      // Rows that are not maps also come from a range, so `each: 0..2` sets `$child` to 0, 1 and
      // 2.
      variables["child"] = row;
      continue;
    }
    for (const Data& value : row) variables[value.Key()] = value;
  }
  return repeats;
}

Data ExpandEach(const Data& map) {
  if (map && !map.IsMap()) map.Fail("expected a map");
  Data expanded = Data::Map();
  expanded.SetOrigin(map.Where());
  const auto add = [&](const std::string& key, const Data& value) {
    // This also catches a repeated entry whose key uses no variable: "cough" for two children
    // would stand here twice.
    if (expanded.Lookup(key)) throw platform::ContentError(value.Where(), Format("\"{0}\" stands here twice", key));
    expanded.Set(key, value);
  };
  for (const Data& entry : map) {
    if (!entry["each"]) {
      add(entry.Key(), entry);
      continue;
    }
    Data body = entry;
    // `each` is taken out of the copy before the loop, so it does not appear in the result.
    for (const Variables& variables : Repeats(body.Remove("each"))) {
      add(Substitute(std::string_view(entry.Key()), variables), Substitute(body, variables));
    }
  }
  return expanded;
}

void Merge(Data& base, const Data& overrides) {
  // Lists are replaced whole, not joined. With {b: {d: 4}} over {a: 1, b: {c: 2, d: 3}}, b is
  // merged and just d changes.
  if (!base.IsMap() || !overrides.IsMap()) {
    Data holder;  // the value changes, and the key under which it stands does not
    base = holder.Set(base.Key(), overrides);
    return;
  }
  for (const Data& entry : overrides) {
    if (Data* present = base.Lookup(entry.Key())) {
      Merge(*present, entry);
    } else {
      base.Set(entry.Key(), entry);
    }
  }
}

}  // namespace bake
