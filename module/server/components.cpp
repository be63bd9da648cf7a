/*
 * Registers SampleScene, the component that this module adds to `types`.
 */
#include "module/server/components.h"

#include "module/server/sample_scene.h"

namespace Tarvo::Module::Server {

void AddServerComponents(ComponentTypes& types) { types.Add<SampleScene>(); }

}  // namespace Tarvo::Module::Server
