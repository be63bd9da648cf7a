// What lies under a screen point (pixels from the bottom left), and the widgets' steps of the frame.
#pragma once

#include "platform/scene/object.h"

namespace platform::Widgets {

// The object of the foremost touchable graphic there, or none.
Ref<Object> At(Vec2 screen);

// Whether a press there belongs to the widgets rather than to the world behind them.
inline bool IsOver(Vec2 screen) { return static_cast<bool>(At(screen)); }

// The object whose handlers a press there would go to, or none.
Ref<Object> ReceiverAt(Vec2 screen);

// Whether a press began in this frame anywhere but on `node` and what is under it.
bool WasPressedOutside(const Node& node);

// Only the engine calls these: the first after the input is read, the second before drawing.
void RoutePointers();
void RefreshCanvases();

}  // namespace platform::Widgets
