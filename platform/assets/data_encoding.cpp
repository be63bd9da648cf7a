// The baked form of Data. A value is: kind, key, file, line, then its text or its items. A file's name is written where
// it first occurs, and is a number from then on.
#include <algorithm>

#include "platform/assets/data.h"

namespace platform {

// Appends values to one buffer in exactly the order in which DataReader takes them back, so the
// two must change together. Write moves the buffer out, so a writer serves for one call.
class DataWriter {
 public:
  explicit DataWriter(bool withOrigins) : _withOrigins(withOrigins) {}

  std::string Write(const Data& data) {
    Value(data);
    return std::move(_bytes);
  }

 private:
  // Seven bits to a byte, lowest first, with the top bit set on all but the last: 300 becomes 0xAC
  // 0x02.
  void Number(size_t number) {
    for (; number >= 0x80; number >>= 7) _bytes += static_cast<char>(number | 0x80);
    _bytes += static_cast<char>(number);
  }

  void Text(std::string_view text) {
    Number(text.size());
    _bytes += text;
  }

  void Place(const Origin& origin) {
    // An index equal to the count of known files announces a new name, whose text follows. With
    // two files known, 0 and 1 refer back and 2 brings a third.
    const size_t index = std::find(_files.begin(), _files.end(), origin.file) - _files.begin();
    Number(index);
    if (index == _files.size()) Text(_files.emplace_back(origin.file));
    Number(origin.line);
  }

  void Value(const Data& data) {
    Number(static_cast<size_t>(data._kind));
    Text(data._key);
    // DataReader expects a place in each value, so bytes written without origins serve for
    // comparison only and cannot be decoded.
    if (_withOrigins) Place(data._origin);
    if (data.IsScalar()) return Text(data._text);
    // A null comes through here as well, and writes a count of 0.
    Number(data.Size());
    for (const Data& item : data) Value(item);
  }

  bool _withOrigins;
  std::string _bytes;
  std::vector<std::string_view> _files;
};

class DataReader {
 public:
  explicit DataReader(std::string_view bytes) : _rest(bytes) {}

  void Value(Data& data, int depth = 0) {
    constexpr int kMaxDepth = 256;
    const size_t kind = Number();
    // The kind is checked before the cast, so no value outside the enum gets in. The depth limit
    // keeps damaged bytes from exhausting the stack; the outermost value has depth 0, so 256
    // levels can be read.
    Expect(kind <= static_cast<size_t>(Data::Kind::Map) && depth < kMaxDepth);
    data._kind = static_cast<Data::Kind>(kind);
    data._key = Text();
    data._origin = Place();
    if (data.IsScalar()) {
      data._text = Text();
      return;
    }
    data._items.resize(Count());
    for (Data& item : data._items) Value(item, depth + 1);
  }

 private:
  static void Expect(bool sound) {
    if (!sound) throw ContentError({}, "the baked content is damaged");
  }

  size_t Number() {
    size_t number = 0;
    for (int shift = 0;; shift += 7) {
      // The shift runs 0, 7, ... 63, which allows ten bytes; an eleventh would shift beyond 64
      // bits.
      Expect(!_rest.empty() && shift < 64);
      const auto byte = static_cast<unsigned char>(_rest[0]);
      _rest.remove_prefix(1);
      number |= static_cast<size_t>(byte & 0x7f) << shift;
      if (byte < 0x80) return number;
    }
  }

  size_t Count() {
    const size_t count = Number();
    // A character or an item takes at least one byte, so a count above the bytes left means
    // damage. Testing it here keeps a bad number from asking for a huge allocation.
    Expect(count <= _rest.size());
    return count;
  }

  std::string_view Text() {
    const size_t length = Count();
    const std::string_view text = _rest.substr(0, length);
    _rest.remove_prefix(length);
    return text;
  }

  Origin Place() {
    const size_t index = Number();
    Expect(index <= _files.size());
    // The name is kept for good, since origins live on in the Data after the encoded bytes may be
    // gone.
    if (index == _files.size()) _files.push_back(Origin::KeepName(Text()));
    return {_files[index], static_cast<int>(Number())};
  }

  std::string_view _rest;
  std::vector<std::string_view> _files;
};

std::string Data::Encode() const { return DataWriter(true).Write(*this); }
std::string Data::Fingerprint() const { return DataWriter(false).Write(*this); }

Data Data::Decode(std::string_view bytes) {
  Data data;
  DataReader(bytes).Value(data);
  return data;
}

}  // namespace platform
