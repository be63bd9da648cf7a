/*
 * Describes the fields that images and labels share; `alpha` follows `color` because both reach
 * _color.a, and the later one has the last word when fields are written.
 */
#include "platform/ui/graphic.h"

namespace platform {

void Graphic::Describe(Fields& fields) {
  fields("color", _color);
  fields("alpha", _color.a);
  fields("touchable", _touchable);
  fields("material", _material);
}

}  // namespace platform
