/*
 * Declares the registration of the render components, with `ComponentTypes` merely
 * forward-declared.
 */
#pragma once

namespace platform {

class ComponentTypes;

void AddRenderComponents(ComponentTypes& types);

}  // namespace platform
