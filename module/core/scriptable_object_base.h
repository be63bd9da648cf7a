// The empty base of data assets.
#pragma once

#include <string_view>

namespace Tarvo::Module::Core {

class ScriptableObjectBase {
 public:
  virtual ~ScriptableObjectBase() = default;

  virtual void Init(std::string_view /*json*/) {}

  // Assets are text sources here, so there is nothing to write back.
  void SaveOnlyEditor() {}
};

}  // namespace Tarvo::Module::Core
