#include "module/input/components.h"

#include "module/input/input_manager.h"
#include "module/input/user_input.h"

namespace Tarvo::Module::Input {

void AddInputComponents(ComponentTypes& types) { types.Add<InputManager, UserInput>(); }

}  // namespace Tarvo::Module::Input
