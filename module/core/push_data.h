#pragma once

#include <string>

#include "module/module.h"
#include "platform/net/json.h"

namespace Tarvo::Module::Core {

// A local notification, as the plugin takes it. The two times are the service's, unchanged.
struct PushData {
  std::string key;
  std::string title;
  std::string contents;
  float duration = 0;
  float renewTime = 0;
  bool isTest = false;

  std::string SaveToJson() const {
    return Json::Object({{"key", key},
                         {"title", title},
                         {"contents", contents},
                         {"duration", duration},
                         {"renewTime", renewTime},
                         {"isTest", isTest}})
        .Text();
  }
};

}  // namespace Tarvo::Module::Core
