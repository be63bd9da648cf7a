#include "platform/net/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace platform {
namespace {

// Turns byte offsets, asked for in rising order, into line numbers.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : _text(text) {}

  int LineAt(std::ptrdiff_t offset) {
    const std::ptrdiff_t end = std::clamp(offset, _counted, std::ssize(_text));
    _line += static_cast<int>(std::count(_text.begin() + _counted, _text.begin() + end, '\n'));
    _counted = end;
    return _line;
  }

 private:
  std::string_view _text;
  std::ptrdiff_t _counted = 0;
  int _line = 1;
};

// False when the elements are nested too deeply.
bool Convert(const pugi::xml_node& node, int depth, LineCounter& lines, XmlElement& element) {
  if (depth > XmlDocument::kMaxDepth) return false;
  const std::string_view name = node.name();
  element.name = name.substr(name.find(':') + 1);
  element.line = lines.LineAt(node.offset_debug());
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.emplace(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) {
      element.text += child.value();
      continue;
    }
    if (!Convert(child, depth + 1, lines, element.children.emplace_back())) return false;
    element.text += element.children.back().text;
  }
  return true;
}

}  // namespace

XmlDocument XmlDocument::Parse(std::string_view text) {
  pugi::xml_document source;
  LineCounter lines(text);
  const pugi::xml_parse_result parsed =
      source.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  if (!parsed) return {std::nullopt, parsed.description(), lines.LineAt(parsed.offset)};

  XmlElement root;
  if (!Convert(source.document_element(), 1, lines, root)) return {std::nullopt, "Nested too deeply", lines.LineAt(0)};
  return {std::move(root), {}, 0};
}

}  // namespace platform
