#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// True for an http or https address that has a host and no blank or control character.
bool IsWebUrl(std::string_view url);

// Everything but letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view text);

// URL-encoded fields in the order in which they were added: the body of a form post, or a query.
class Form {
 public:
  Form& Add(std::string_view name, std::string_view value);
  Form& Add(std::string_view name, std::int64_t value) { return Add(name, std::to_string(value)); }

  const std::string& Encoded() const { return _encoded; }

  // The decoded value of a field of an encoded form; empty when it has no such field.
  static std::string Field(std::string_view encoded, std::string_view name);

 private:
  std::string _encoded;
};

}  // namespace platform
