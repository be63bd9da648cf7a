/*
 * Draws a ribbon through a list of points and describes its fields.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace platform {

void LineRenderer::Describe(Fields& fields) {
  fields("points", _points);
  fields("width", _ribbon.width);
  Renderer::Describe(fields);
  fields("worldSpace", _worldSpace);
  _ribbon.DescribeDetails(fields);
}

void LineRenderer::Draw(DrawList& list) {
  // Points in the world must not be moved by the object's own transform.
  if (_worldSpace) list.SetTransform({});
  _ribbon.Draw(list, _points);
}

}  // namespace platform
