#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module/module.h"
#include "platform/net/json.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Native {

// One class of our native plugin. It is called by method name, and answers later by messages with one text each.
class Plugin : public Component {
 public:
  using Arguments = std::vector<Json>;  // texts and flags

  Json Call(std::string_view method, const Arguments& arguments);

  Callback<const std::string&, const std::string&> onMessage;  // name, payload

 protected:
  // Null for a method without a result.
  virtual Json Answer(std::string_view method, const Arguments& arguments) = 0;

  // The message arrives in the next frame.
  void Send(const std::string& message, const std::string& payload);
};

}  // namespace Tarvo::Module::Native
