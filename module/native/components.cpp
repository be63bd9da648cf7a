/*
 * Registers the dummy bridge, the overlay base and the intro with the given component types.
 */
#include "module/native/components.h"

#include "module/native/dummy_native_manager.h"
#include "module/native/plugin/intro.h"

namespace Tarvo::Module::Native {

void AddNativeComponents(ComponentTypes& types) { types.Add<DummyNativeManager, Overlay, Intro>(); }

}  // namespace Tarvo::Module::Native
