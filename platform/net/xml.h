#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using XmlAttributes = std::map<std::string, std::string, std::less<>>;

// One element of an XML document, with everything below it.
struct XmlElement {
  std::string name;  // without a namespace prefix
  std::string text;  // of all its descendants, in document order
  XmlAttributes attributes;
  std::vector<XmlElement> children;
  int line = 0;
};

// The outcome of reading XML: the root element, or what is wrong and where. Entities that a document declares are
// never expanded, so reading touches no file or address.
struct XmlDocument {
  static constexpr int kMaxDepth = 64;

  static XmlDocument Parse(std::string_view text);

  std::optional<XmlElement> root;
  std::string error;
  int errorLine = 0;
};

}  // namespace platform
