// A piece of content as it was written: a scalar, a list or a map, which knows the file and line that it came from.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/format.h"
#include "platform/core/math.h"

namespace platform {

struct Origin {
  std::string_view file;  // a literal, or from KeepName
  int line = 0;

  // A copy of the name that lasts as long as the process. Safe on any thread.
  static std::string_view KeepName(std::string_view file);
};

// A mistake in content. Its text is "file:line: message".
class ContentError : public std::runtime_error {
 public:
  ContentError(Origin origin, std::string_view message);
};

// The As functions throw a ContentError when the value is something else. Maps keep the order of their entries.
class Data {
 public:
  enum class Kind : char { Null, Scalar, List, Map };

  Data() = default;
  Data(std::string text) : _kind(Kind::Scalar), _text(std::move(text)) {}
  Data(std::string_view text) : Data(std::string(text)) {}
  Data(const char* text) : Data(std::string(text)) {}

  template <class T>
  requires std::is_arithmetic_v<T> Data(T number) : Data(ToText(number)) {}

  static Data List(std::vector<Data> items = {});
  static Data Map(std::initializer_list<std::pair<std::string_view, Data>> entries = {});

  bool IsNull() const { return _kind == Kind::Null; }
  bool IsScalar() const { return _kind == Kind::Scalar; }
  bool IsList() const { return _kind == Kind::List; }
  bool IsMap() const { return _kind == Kind::Map; }
  explicit operator bool() const { return !IsNull(); }

  const std::string& AsText() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  Vec2 AsVec2() const;    // [x, y], or one number for both
  Vec3 AsVec3() const;    // [x, y] or [x, y, z]
  Color AsColor() const;  // "#rrggbb", "#rrggbbaa", a name, [r, g, b] or [r, g, b, a]
  Rect AsRect() const;    // [min x, min y, max x, max y]

  // The items of a list, or the values of a map, each of which knows its Key.
  const std::vector<Data>& Items() const { return _items; }
  std::vector<Data>& Items() { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  size_t Size() const { return _items.size(); }
  const std::string& Key() const { return _key; }

  const Data& At(size_t index) const;                  // throws when there is none
  const Data& operator[](std::string_view key) const;  // null when there is none
  const Data& Require(std::string_view key) const;     // throws when there is none
  const Data* Lookup(std::string_view key) const;      // tells an absent key from a null value
  Data* Lookup(std::string_view key);
  void AllowOnly(std::initializer_list<std::string_view> keys) const;  // throws on any other key

  // A null becomes a list or a map by the first of these.
  Data& Append(Data item);
  Data& Set(std::string_view key, Data value);
  Data Remove(std::string_view key);  // returns what was there

  const Origin& Where() const { return _origin; }
  void SetOrigin(Origin origin) { _origin = origin; }
  [[noreturn]] void Fail(std::string_view message) const;

  // The baked form. Decode throws a ContentError on bytes that Encode did not make.
  std::string Encode() const;
  static Data Decode(std::string_view bytes);

  // The values alone, without origins: the same text means the same content.
  std::string Fingerprint() const;

 private:
  friend class DataReader;
  friend class DataWriter;

  Kind _kind = Kind::Null;
  Origin _origin;
  std::string _key;
  std::string _text;
  std::vector<Data> _items;
};

}  // namespace platform
