#include "app_shell/components.h"

#include "app_shell/home/mute_control.h"

namespace Tarvo::Module::CommonScene {

void AddAppShellComponents(ComponentTypes& types) { types.Add<Scripts::Home::MuteControl>(); }

}  // namespace Tarvo::Module::CommonScene
