#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/assets/data.h"

namespace bake::pictures {

// A parsed SVG source that knows its elements by id and the line of each.
class SvgFile {
 public:
  // Fails on malformed XML and on an id that is given twice.
  SvgFile(std::string path, std::string text);

  const std::string& Path() const { return _path; }
  pugi::xml_node Root() const { return _document.document_element(); }
  // Empty for a file of shared shapes only.
  std::string AtlasName() const { return Root().attribute("data-atlas").value(); }
  // Empty when there is none. A shared shape wins over a sprite of the same name.
  pugi::xml_node Find(std::string_view id) const;

  platform::Origin OriginOf(pugi::xml_node node) const;
  [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const;

 private:
  int LineAt(std::ptrdiff_t offset) const;
  void IndexUnder(pugi::xml_node parent);

  std::string _path;
  std::string _text;
  pugi::xml_document _document;
  std::map<std::string, pugi::xml_node, std::less<>> _shared;
};

}  // namespace bake::pictures
