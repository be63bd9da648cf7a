/*
 * Describes the fields that renderers share; "alpha" is the fourth channel of "color", not a
 * separate value.
 */
#include "platform/render/renderer.h"

#include "platform/scene/fields.h"

namespace platform {

void Renderer::Describe(Fields& fields) {
  fields("order", _order);
  fields("color", _color);
  fields("alpha", _color.a);
  fields("mask", _mask);
  fields("material", _material);
  fields("layer", _layer);
}

}  // namespace platform
