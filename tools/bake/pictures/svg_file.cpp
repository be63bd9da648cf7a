/*
 * Parses an SVG text and indexes the elements nested below its top level by id. The text is kept
 * beside the parsed document, because line numbers are worked out from it only when an origin is
 * asked for.
 */
#include "tools/bake/pictures/svg_file.h"

#include <algorithm>
#include <utility>

#include "tools/bake/files.h"

namespace bake::pictures {

SvgFile::SvgFile(std::string path, std::string text) : _path(std::move(path)), _text(std::move(text)) {
  // load_buffer parses a copy of its own, so _text keeps its line breaks for LineAt.
  const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
  if (!result) throw platform::ContentError(OriginIn(_path, LineAt(result.offset)), result.description());
  if (std::string_view(Root().name()) != "svg") Fail(Root(), "the outermost element must be <svg>");
  // Top-level elements stay out of the index; Find looks for them only when it has no match.
  for (const pugi::xml_node top : Root().children()) IndexUnder(top);
}

void SvgFile::IndexUnder(pugi::xml_node parent) {
  for (const pugi::xml_node node : parent.children()) {
    const std::string id = node.attribute("id").value();
    if (!id.empty() && !_shared.emplace(id, node).second) Fail(node, "the id '" + id + "' is given twice");
    IndexUnder(node);
  }
}

pugi::xml_node SvgFile::Find(std::string_view id) const {
  const auto shared = _shared.find(id);
  return shared != _shared.end() ? shared->second : Root().find_child_by_attribute("id", std::string(id).c_str());
}

platform::Origin SvgFile::OriginOf(pugi::xml_node node) const { return OriginIn(_path, LineAt(node.offset_debug())); }

int SvgFile::LineAt(std::ptrdiff_t offset) const {
  const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
  return 1 + static_cast<int>(std::count(_text.begin(), end, '\n'));
}

void SvgFile::Fail(pugi::xml_node node, const std::string& message) const {
  throw platform::ContentError(OriginOf(node), message);
}

}  // namespace bake::pictures
