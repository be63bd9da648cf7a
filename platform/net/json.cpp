#include "platform/net/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/format.h"

namespace platform {
namespace {

std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Grows the tree from the parser's events, so that a text nested too deeply is refused before anything recurses.
class JsonBuilder final : public nlohmann::json::json_sax_t {
 public:
  Json root;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(std::int64_t value) override { return Put(value); }
  bool number_unsigned(std::uint64_t value) override {
    return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value)) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string& /*text*/) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_object(std::size_t /*size*/) override { return Open(Json::Object()); }
  bool start_array(std::size_t /*size*/) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    _open.back()._keys.push_back(std::move(name));
    return true;
  }
  bool parse_error(std::size_t /*at*/, const std::string& /*token*/,
                   const nlohmann::json::exception& /*error*/) override {
    return false;
  }

 private:
  bool Put(Json value) {
    (_open.empty() ? root : _open.back()._items.emplace_back()) = std::move(value);
    return ++_values <= Json::kMaxValues;
  }
  bool Open(Json container) {
    _open.push_back(std::move(container));
    return _open.size() <= Json::kMaxDepth;
  }
  bool Close() {
    Json container = std::move(_open.back());
    _open.pop_back();
    return Put(std::move(container));
  }

  std::vector<Json> _open;
  int _values = 0;
};

// Widened by way of its digits, so that 0.1f is written as 0.1.
Json::Json(float value) : _type(Type::Number) {
  const std::string digits = ToText(value);
  std::from_chars(digits.data(), digits.data() + digits.size(), _number);
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array._type = Type::Array;
  array._items = std::move(items);
  return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json object;
  object._type = Type::Object;
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
  JsonBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.root);
}

std::string Json::Text() const {
  std::string text;
  AppendTo(text);
  return text;
}

void Json::AppendTo(std::string& text) const {
  if (!IsArray() && !IsObject()) {
    text += IsString() ? Quoted(_string) : AsString("null");
    return;
  }
  text += IsObject() ? '{' : '[';
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (i > 0) text += ',';
    if (IsObject()) text += Quoted(_keys[i]) + ':';
    _items[i].AppendTo(text);
  }
  text += IsObject() ? '}' : ']';
}

int Json::AsInt(int fallback) const {
  const std::int64_t value = AsInt64(fallback);
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  constexpr double kFirstTooLarge = 0x1p63;
  if (IsInteger()) return _integer;
  if (IsString()) return ParseLong(_string).value_or(fallback);
  if (_type == Type::Number && std::abs(_number) < kFirstTooLarge) return static_cast<std::int64_t>(_number);
  return fallback;
}

float Json::AsFloat(float fallback) const {
  if (IsInteger()) return static_cast<float>(_integer);
  const bool fits =
      _type == Type::Number && std::abs(_number) <= static_cast<double>(std::numeric_limits<float>::max());
  return fits ? static_cast<float>(_number) : fallback;
}

bool Json::AsBool(bool fallback) const { return _type == Type::Bool ? _integer != 0 : fallback; }

std::string Json::AsString(std::string_view fallback) const {
  if (IsString()) return _string;
  if (IsInteger()) return std::to_string(_integer);
  if (_type == Type::Bool) return _integer != 0 ? "true" : "false";
  if (_type == Type::Number && std::isfinite(_number)) return ToText(_number);
  return std::string(fallback);
}

const Json& Json::operator[](std::string_view key) const {
  static const Json kAbsent;
  const auto found = std::find(_keys.begin(), _keys.end(), key);
  return found == _keys.end() ? kAbsent : *(_items.begin() + (found - _keys.begin()));
}

bool Json::Has(std::string_view key) const { return std::find(_keys.begin(), _keys.end(), key) != _keys.end(); }

Json& Json::Set(std::string_view key, Json value) {
  if (!IsObject()) *this = Object();
  const auto found = std::find(_keys.begin(), _keys.end(), key);
  if (found == _keys.end()) {
    _keys.emplace_back(key);
    _items.push_back(std::move(value));
  } else {
    *(_items.begin() + (found - _keys.begin())) = std::move(value);
  }
  return *this;
}

Json& Json::Add(Json item) {
  if (!IsArray()) *this = Array();
  _items.push_back(std::move(item));
  return *this;
}

}  // namespace platform
