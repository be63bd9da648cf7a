#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "module/module.h"
#include "platform/net/xml.h"

namespace Tarvo::Module::Localize {

using TextTable = std::map<std::string, std::string, std::less<>>;

// A record that can be filled from the attributes of one XML element.
class IXmlReadableData {
 public:
  virtual ~IXmlReadableData() = default;
  virtual void Initialize(const XmlAttributes& attributes) = 0;
};

// Reads the children of an XML text's root element "data". A text that has no such root is logged and reads as empty;
// of two entries with one name, the first holds.
class XmlManager {
 public:
  static void ReadXmlToDicString(std::string_view asset, TextTable& dataDict);

  template <std::derived_from<IXmlReadableData> T>
  static void ReadXmlToDic(std::string_view asset, std::map<std::string, T>& dataDict) {
    dataDict.clear();
    for (const XmlElement& entry : LoggedEntries(asset)) {
      if (!dataDict.contains(entry.name)) dataDict[entry.name].Initialize(entry.attributes);
    }
  }

  template <std::derived_from<IXmlReadableData> T>
  static void ReadXmlToList(std::string_view asset, std::vector<T>& dataList) {
    dataList.clear();
    for (const XmlElement& entry : Entries(asset)) dataList.emplace_back().Initialize(entry.attributes);
  }

 private:
  static std::vector<XmlElement> Entries(std::string_view asset);
  static std::vector<XmlElement> LoggedEntries(std::string_view asset);
};

}  // namespace Tarvo::Module::Localize
