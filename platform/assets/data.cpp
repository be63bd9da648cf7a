/*
 * Builds, reads and edits content values, and turns a wrong shape into an error that names its
 * place. Scalars stay text and are parsed at each As call. Checks end in Fail, which adds the
 * value's own key and origin, so it matters on which value it is called. Keyed access goes through
 * one linear Lookup, which keeps maps in their written order.
 */
#include "platform/assets/data.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

namespace platform {

// A std::set never moves its elements, so a returned view stays good while other names are added.
// The lock covers the search as well as the insertion.
std::string_view Origin::KeepName(std::string_view file) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> names;
  const std::lock_guard lock(mutex);
  const auto known = names.find(file);
  return known != names.end() ? *known : *names.emplace(file).first;
}

ContentError::ContentError(Origin origin, std::string_view message)
    : std::runtime_error(origin.file.empty() ? std::string(message)
                                             : Format("{0}:{1}: {2}", origin.file, origin.line, message)) {}

Data Data::List(std::vector<Data> items) {
  Data list;
  list._kind = Kind::List;
  list._items = std::move(items);
  return list;
}

Data Data::Map(std::initializer_list<std::pair<std::string_view, Data>> entries) {
  Data map;
  map._kind = Kind::Map;
  for (const auto& [key, value] : entries) map.Set(key, value);
  return map;
}

const std::string& Data::AsText() const {
  if (!IsScalar()) Fail("expected a single value");
  return _text;
}

bool Data::AsBool() const {
  // AsText goes first for its check: a list or a map fails there, before `_text` is compared.
  if (AsText() != "true" && _text != "false") Fail(Format("expected true or false, not \"{0}\"", _text));
  return _text == "true";
}

int Data::AsInt() const {
  const auto number = ParseInt(AsText());
  if (!number) Fail(Format("expected a whole number, not \"{0}\"", _text));
  return *number;
}

float Data::AsFloat() const {
  const auto number = ParseFloat(AsText());
  if (!number) Fail(Format("expected a number, not \"{0}\"", _text));
  return *number;
}

Vec2 Data::AsVec2() const {
  if (IsScalar()) return {AsFloat(), AsFloat()};
  if (!IsList() || Size() != 2) Fail("expected [x, y]");
  return {At(0).AsFloat(), At(1).AsFloat()};
}

Vec3 Data::AsVec3() const {
  if (!IsList() || Size() < 2 || Size() > 3) Fail("expected [x, y] or [x, y, z]");
  return {At(0).AsFloat(), At(1).AsFloat(), Size() == 3 ? At(2).AsFloat() : 0};
}

Color Data::AsColor() const {
  if (IsList() && (Size() == 3 || Size() == 4)) {
    // A missing fourth item means an alpha of 1, so [1, 0, 0] is opaque.
    return {At(0).AsFloat(), At(1).AsFloat(), At(2).AsFloat(), Size() == 4 ? At(3).AsFloat() : 1};
  }
  const auto color = IsScalar() ? Color::Parse(_text) : std::nullopt;
  if (!color) Fail("expected a colour: \"#rrggbb\" in quotes, or [r, g, b, a]");
  return *color;
}

Rect Data::AsRect() const {
  if (!IsList() || Size() != 4) Fail("expected [min x, min y, max x, max y]");
  return {{At(0).AsFloat(), At(1).AsFloat()}, {At(2).AsFloat(), At(3).AsFloat()}};
}

const Data& Data::At(size_t index) const {
  // Scalars and nulls have no items, so they fail here at index 0 already. A map is accepted and
  // read by position.
  if (index >= Size()) Fail(Format("expected a list of at least {0}", index + 1));
  return _items[index];
}

const Data* Data::Lookup(std::string_view key) const {
  if (!IsMap()) return nullptr;
  const auto found = std::find_if(begin(), end(), [&](const Data& entry) { return entry._key == key; });
  return found == end() ? nullptr : &*found;
}

// The cast only takes off the const that as_const put on; the object itself is not const here.
Data* Data::Lookup(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Lookup(key)); }

const Data& Data::operator[](std::string_view key) const {
  // One shared null answers a miss, so lookups can be chained: data["a"]["b"] is null when either
  // key is absent.
  static const Data kNull;
  const Data* found = Lookup(key);
  return found ? *found : kNull;
}

const Data& Data::Require(std::string_view key) const {
  const Data& found = (*this)[key];
  // A key that is present with a null value counts as missing too. The error carries the place of
  // the map, as there is no entry to point at.
  if (!found) Fail(Format("\"{0}\" is missing", key));
  return found;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  // A null passes as a map without entries.
  if (!IsMap() && !IsNull()) Fail("expected a map");
  for (const Data& entry : _items) {
    // Raised on the entry, not the map, so the message shows the stray key and its own line.
    if (std::find(keys.begin(), keys.end(), entry._key) == keys.end()) entry.Fail("unknown key");
  }
}

Data& Data::Append(Data item) {
  if (!IsNull() && !IsList()) Fail("expected a list");
  _kind = Kind::List;
  // An item taken from a map still has its key there, which would turn up in the messages of Fail.
  item._key.clear();
  return _items.emplace_back(std::move(item));
}

Data& Data::Set(std::string_view key, Data value) {
  if (!IsNull() && !IsMap()) Fail("expected a map");
  _kind = Kind::Map;
  value._key = key;
  // Replacing in place keeps the entry's position in the map; a new key goes to the end.
  if (Data* present = Lookup(key)) return *present = std::move(value);
  return _items.emplace_back(std::move(value));
}

Data Data::Remove(std::string_view key) {
  Data* found = Lookup(key);
  if (!found) return {};
  // Moved out before the erase, which shifts the later entries over this slot.
  Data removed = std::move(*found);
  _items.erase(_items.begin() + (found - _items.data()));
  return removed;
}

void Data::Fail(std::string_view message) const {
  throw ContentError(_origin, _key.empty() ? std::string(message) : Format("{0}: {1}", _key, message));
}

}  // namespace platform
