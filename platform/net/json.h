#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A JSON tree. Reading never fails: an absent member is null, and a value of another type gives the fallback.
//   const auto reply = Json::Parse(body);  (*reply)["data"]["time"].AsInt64();
//   Json::Object({{"key", key}, {"loop", true}}).Text();
class Json {
 public:
  enum class Type { Null, Bool, Integer, Number, String, Array, Object };

  static constexpr int kMaxDepth = 64;
  static constexpr int kMaxValues = 100'000;

  Json() = default;
  Json(bool value) : _type(Type::Bool), _integer(value ? 1 : 0) {}
  Json(int value) : _type(Type::Integer), _integer(value) {}
  Json(std::int64_t value) : _type(Type::Integer), _integer(value) {}
  Json(float value);
  Json(double value) : _type(Type::Number), _number(value) {}
  Json(std::string value) : _type(Type::String), _string(std::move(value)) {}
  Json(const char* value) : Json(std::string(value)) {}

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
  // Nothing when the text is not JSON or goes beyond kMaxDepth or kMaxValues.
  static std::optional<Json> Parse(std::string_view text);

  // On one line, members in the order in which they were added.
  std::string Text() const;

  Type GetType() const { return _type; }
  bool IsNull() const { return _type == Type::Null; }
  bool IsInteger() const { return _type == Type::Integer; }
  bool IsString() const { return _type == Type::String; }
  bool IsArray() const { return _type == Type::Array; }
  bool IsObject() const { return _type == Type::Object; }

  // The integer readers also take a number with a fraction (cut off) and a decimal text; out of range is the fallback.
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  bool AsBool(bool fallback = false) const;
  // Numbers and flags read as they are written ("7", "true").
  std::string AsString(std::string_view fallback = {}) const;

  const Json& operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  // The items of an array, or the values of an object in the order of Keys().
  const std::vector<Json>& Items() const { return _items; }
  const std::vector<std::string>& Keys() const { return _keys; }

  // Set makes this an object, Add an array.
  Json& Set(std::string_view key, Json value);
  Json& Add(Json item);

 private:
  friend class JsonBuilder;

  void AppendTo(std::string& text) const;

  Type _type = Type::Null;
  std::int64_t _integer = 0;
  double _number = 0;
  std::string _string;
  std::vector<std::string> _keys;
  std::vector<Json> _items;
};

}  // namespace platform
