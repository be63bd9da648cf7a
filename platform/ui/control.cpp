/*
 * Keeps a control's graphic in step with its state. Pointer hooks, enabling and SetInteractable
 * all end in ShowPressed, and a click goes on to the subclass's OnTap only while the control is
 * interactable.
 */
#include "platform/ui/control.h"

#include "platform/ui/graphic.h"

namespace platform {
namespace {

constexpr Color kPressedShade{0.85f, 0.85f, 0.85f, 1};
constexpr Color kDisabledShade{0.85f, 0.85f, 0.85f, 0.5f};

}  // namespace

void Control::SetInteractable(bool interactable) {
  _interactable = interactable;
  ShowPressed(false);
}

void Control::OnPointerClick(const PointerEvent&) {
  if (_interactable) OnTap();
}

void Control::ShowPressed(bool pressed) {
  const Color shade = pressed ? kPressedShade : Color::White();
  // While not interactable the disabled shade wins whatever `pressed` says, so a finger going down
  // then changes nothing to see.
  if (const Ref<Graphic> graphic = Get<Graphic>()) graphic->SetShade(_interactable ? shade : kDisabledShade);
}

void Control::Describe(Fields& fields) { fields("interactable", _interactable); }

}  // namespace platform
