/*
 * Builds JSON text for trace records and passes each record to the listener, or to standard error
 * when none is set. A value keeps either a plain string or finished JSON, and a string is quoted
 * only when Json is called, so Text can still give it unescaped. Lists, maps and whole records are
 * joined from the JSON of their parts.
 */
#include "platform/core/trace.h"

#include <cstdio>

#include "platform/core/service.h"
#include "platform/core/time.h"

namespace platform {
namespace {

struct Tracing {
  Trace::Listener listener;
};

// The length of the well-formed UTF-8 sequence that `text` starts with, or 0.
size_t SequenceLength(std::string_view text) {
  // Reads the first byte unchecked, so the text must not be empty; the loop in Quote sees to that.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  // 0x80 to 0xbf only continue a sequence, 0xc0 and 0xc1 could only begin overlong forms, and a
  // lead above 0xf4 would pass U+10FFFF.
  if (lead < 0xc2 || lead > 0xf4) return 0;
  const size_t length = lead < 0xe0 ? 2 : (lead < 0xf0 ? 3 : 4);
  for (size_t i = 1; i < length; ++i) {
    if (i >= text.size() || (text[i] & 0xc0) != 0x80) return 0;
  }
  return length;
}

std::string Quote(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::string json = "\"";
  while (!text.empty()) {
    const char letter = text[0];
    const size_t length = SequenceLength(text);
    if (length == 0) {
      // Only the one bad byte is skipped, and reading resumes at the next.
      json += "\\ufffd";
    } else if (letter == '"' || letter == '\\') {
      json += {'\\', letter};
    } else if (length == 1 && letter < ' ') {
      json += {'\\', 'u', '0', '0', kHexDigits[letter >> 4], kHexDigits[letter & 15]};
    } else {
      json += text.substr(0, length);
    }
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return json + '"';
}

void PrintTrouble(const TraceRecord& record) {
  if (record.kind == "missing") {
    std::fprintf(stderr, "missing %s: %s\n", record["what"].c_str(), record["name"].c_str());
  } else if (record.kind == "log" && record["level"] != "info") {
    std::fprintf(stderr, "%s: %s\n", record["level"].c_str(), record["text"].c_str());
  }
}

}  // namespace

TraceValue TraceValue::FromJson(std::string json) {
  // Starting from null leaves _isString false, so Json gives the text back without quoting it
  // again.
  TraceValue value(nullptr);
  value._text = std::move(json);
  return value;
}

TraceValue TraceValue::List(const std::vector<TraceValue>& items) {
  std::string json;
  for (const TraceValue& item : items) json += (json.empty() ? "" : ",") + item.Json();
  return FromJson('[' + json + ']');
}

TraceValue TraceValue::Map(const std::vector<TraceField>& fields) {
  std::string json;
  for (const auto& [name, value] : fields) json += (json.empty() ? "" : ",") + Quote(name) + ':' + value.Json();
  return FromJson('{' + json + '}');
}

std::string TraceValue::Json() const { return _isString ? Quote(_text) : _text; }

std::string TraceRecord::operator[](std::string_view field) const {
  // With duplicate names the first field wins. The frame and the kind are not among the fields, so
  // they are not found here.
  for (const auto& [name, value] : fields) {
    if (name == field) return value.Text();
  }
  return {};
}

std::string TraceRecord::Json() const {
  std::vector<TraceField> all{{"frame", frame}, {"kind", kind}};
  all.insert(all.end(), fields.begin(), fields.end());
  return TraceValue::Map(all).Json();
}

void Trace::Emit(std::string_view kind, std::vector<TraceField> fields) {
  const TraceRecord record{Time::Frame(), std::string(kind), std::move(fields)};
  // The listener gets a reference to a local record, so it must copy what it wants to keep after
  // returning.
  if (const Listener& listener = Service<Tracing>().listener) {
    listener(record);
  } else {
    PrintTrouble(record);
  }
}

void Trace::SetListener(Listener listener) { Service<Tracing>().listener = std::move(listener); }

}  // namespace platform
