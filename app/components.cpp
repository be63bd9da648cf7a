#include "app/components.h"

#include "module/core/components.h"
#include "module/popup/components.h"
#include "platform/engine/engine.h"

namespace app {

platform::ComponentTypes AllComponentTypes() {
  platform::ComponentTypes types;
  platform::AddPlatformComponents(types);
  Tarvo::Module::Core::AddCoreComponents(types);
  Tarvo::Module::Popup::AddPopupComponents(types);
  return types;
}

}  // namespace app
