/*
 * Parses a table and returns its entries by value, so they do not depend on the parsed document.
 */
#include "module/localize/xml_manager.h"

#include "platform/core/log.h"

namespace Tarvo::Module::Localize {

void XmlManager::ReadXmlToDicString(std::string_view asset, TextTable& dataDict) {
  // Cleared first, so an unreadable text leaves an empty table and not the old entries.
  dataDict.clear();
  // A name that is already there makes emplace do nothing.
  for (const XmlElement& entry : LoggedEntries(asset)) dataDict.emplace(entry.name, entry.text);
}

std::vector<XmlElement> XmlManager::Entries(std::string_view asset) {
  XmlDocument document = XmlDocument::Parse(asset);
  if (document.root && document.root->name == "data") return std::move(document.root->children);
  Log::Error("Cannot read the XML table: {0}", document.root ? "its root is not <data>" : document.error);
  return {};
}

std::vector<XmlElement> XmlManager::LoggedEntries(std::string_view asset) {
  Log::Info("{0}", asset);
  return Entries(asset);
}

}  // namespace Tarvo::Module::Localize
