/*
 * Declares the one call that registers the widget components, with ComponentTypes only forward
 * declared.
 */
#pragma once

namespace platform {

class ComponentTypes;

void AddWidgetComponents(ComponentTypes& types);

}  // namespace platform
