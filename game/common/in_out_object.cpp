/*
 * Slides the object along one axis, to the y of the stored place when vertical and to its x
 * otherwise, and hands back the tween so that the caller can chain on it.
 */
#include "game/common/in_out_object.h"

#include "game/common/ui_setter.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::Common {

Tween InOutObject::SlideIn(std::string_view soundKey, bool isVertical) {
  return UISetter::ObjectIn(this, isVertical ? destPos.y : destPos.x, isVertical, kSlideSeconds, soundKey);
}

Tween InOutObject::SlideOut(std::string_view soundKey, bool isVertical) {
  return UISetter::ObjectOut(this, isVertical ? startPos.y : startPos.x, isVertical, kSlideSeconds, soundKey);
}

void InOutObject::Describe(Fields& fields) { fields("destPos", destPos); }

}  // namespace Game::Wardling::Scripts::Common
