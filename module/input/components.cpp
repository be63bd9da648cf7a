#include "module/input/components.h"

#include "module/input/input_manager.h"
#include "module/input/sample_scene.h"
#include "module/input/user_input.h"

namespace Tarvo::Module::Input {

// Scene files name a class without its namespace.
class InputSampleScene : public SampleScene {};

void AddInputComponents(ComponentTypes& types) { types.Add<InputManager, UserInput, InputSampleScene>(); }

}  // namespace Tarvo::Module::Input
