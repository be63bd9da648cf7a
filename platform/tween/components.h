/*
 * Declares the call that adds the tween components to given types.
 */
#pragma once

namespace platform {

class ComponentTypes;

void AddTweenComponents(ComponentTypes& types);

}  // namespace platform
