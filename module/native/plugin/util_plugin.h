#pragma once

#include "module/native/plugin/plugin.h"

namespace Tarvo::Module::Native {

// The plugin's device side: the intro, the version code, links and store pages.
class UtilPlugin : public Plugin {
 public:
  static constexpr const char* kClassName = "com.tarvo.plugin.Util";

 protected:
  Json Answer(std::string_view method, const Arguments& arguments) override;
};

}  // namespace Tarvo::Module::Native
