#include "app/components.h"

#include "platform/engine/engine.h"

namespace app {

platform::ComponentTypes AllComponentTypes() {
  platform::ComponentTypes types;
  platform::AddPlatformComponents(types);
  return types;
}

}  // namespace app
