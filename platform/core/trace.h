// What the game does, told as records: the driver prints them, the window prints only the log, tests read them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/format.h"

namespace platform {

struct TraceField;

// One JSON value.
class TraceValue {
 public:
  TraceValue(std::nullptr_t) : _text("null") {}
  TraceValue(std::string text) : _text(std::move(text)), _isString(true) {}
  TraceValue(std::string_view text) : TraceValue(std::string(text)) {}
  TraceValue(const char* text) : TraceValue(std::string(text)) {}

  template <class T>
  requires std::is_arithmetic_v<T> TraceValue(T number) : _text(ToText(number)) {}

  static TraceValue List(const std::vector<TraceValue>& items);
  static TraceValue Map(const std::vector<TraceField>& fields);

  const std::string& Text() const { return _text; }  // a string as it is; anything else as JSON
  std::string Json() const;

 private:
  static TraceValue FromJson(std::string json);

  std::string _text;
  bool _isString = false;
};

struct TraceField {
  std::string name;
  TraceValue value;
};

struct TraceRecord {
  long frame = 0;
  std::string kind;
  std::vector<TraceField> fields;

  std::string operator[](std::string_view field) const;  // the field's text; empty when there is none
  std::string Json() const;
};

namespace Trace {

using Listener = std::function<void(const TraceRecord&)>;

void Emit(std::string_view kind, std::vector<TraceField> fields = {});

// There is one listener. Without one, warnings and errors go to standard error and the rest is dropped.
void SetListener(Listener listener);

}  // namespace Trace
}  // namespace platform
