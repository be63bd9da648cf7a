/*
 * Hands the classes of this folder to a ComponentTypes in one call, first the canvas, layout and
 * drawing types, then those worked by a pointer. Graphic and Control are left out, since their
 * pure virtual methods mean neither can be created by itself.
 */
#include "platform/ui/components.h"

#include "platform/scene/component_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/stack.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget_group.h"

namespace platform {

void AddWidgetComponents(ComponentTypes& types) {
  types.Add<Canvas, Widget, Image, Label, RectMask, WidgetGroup, Row, Column>();
  types.Add<Button, Toggle, Slider, Dropdown, InputField, ScrollView>();
}

}  // namespace platform
