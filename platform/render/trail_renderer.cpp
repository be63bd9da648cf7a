/*
 * Leaves marks where the object goes and draws a ribbon through them. OnLateFrame ages, drops and
 * adds marks, and Draw only reads them.
 */
#include "platform/render/trail_renderer.h"

#include "platform/core/time.h"
#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

// World units between two marks, at the least.
constexpr float kShortestStep = 0.04f;

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
  fields("time", _duration);
  fields("width", _ribbon.width);
  Renderer::Describe(fields);
  fields("widthMultiplier", _widthMultiplier);
  _ribbon.DescribeDetails(fields);
}

void TrailRenderer::OnLateFrame() {
  if (_duration <= 0) return Clear();
  for (Mark& mark : _marks) mark.age += Time::Delta();
  std::erase_if(_marks, [this](const Mark& mark) { return mark.age > _duration; });
  const Vec2 position = Position().XY();
  // Added after the ageing, so a new mark starts at age 0.
  if (_marks.empty() || Distance(_marks.back().position, position) >= kShortestStep) _marks.push_back({position});
}

void TrailRenderer::Draw(DrawList& list) {
  if (_marks.size() < 2) return;
  // Starts at the object itself, which may have moved on from the newest mark, and goes back in
  // time.
  std::vector<Vec2> points{Position().XY()};
  for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) points.push_back(mark->position);
  // The marks are in world units already, so the object's transform must not apply.
  list.SetTransform({});
  _ribbon.Draw(list, points, _widthMultiplier);
}

}  // namespace platform
