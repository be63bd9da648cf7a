/*
 * Registers cameras as they are created, finds the ones that run, and converts points between the
 * window and the world. The shared list keeps the order of creation and may hold emptied
 * references, so `Main` and `All` test each entry before using it. Both conversions are the same
 * mapping between `PixelRect` and `WorldRect`, with the roles swapped.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/core/service.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

struct Cameras {
  std::vector<Ref<Camera>> created;
};

// Where `point` of `from` lies in `to`.
Vec2 Map(Vec2 point, const Rect& from, const Rect& to) {
  const Vec2 size = from.Size();
  // A flat source, such as a window without height, has no scale to divide by.
  if (size.x == 0 || size.y == 0) return to.Center();
  // With a 1280x720 window and a view of 12.8x7.2 units round the origin, pixel (0, 0) maps to
  // (-6.4, -3.6).
  return to.Center() + (point - from.Center()) * Vec2(to.Size().x / size.x, to.Size().y / size.y);
}

}  // namespace

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : Service<Cameras>().created) {
    if (camera && camera->IsRunning() && camera->_layer == DrawLayer::World) return camera;
  }
  // While a scene comes to life, the hooks of the objects before the camera already ask for it.
  for (const Ref<Camera>& camera : Scenes::Root().GetAllInChildren<Camera>()) {
    if (camera->IsEnabled() && camera->_layer == DrawLayer::World) return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  // A copy, so filtering and sorting leave the order of creation intact for `Main`.
  std::vector<Ref<Camera>> running = Service<Cameras>().created;
  std::erase_if(running, [](const Ref<Camera>& camera) { return !camera || !camera->IsRunning(); });
  // Stable, so cameras of equal depth draw in the order of their creation.
  std::ranges::stable_sort(running, {}, [](const Ref<Camera>& camera) { return camera->_depth; });
  return running;
}

void Camera::OnCreate() {
  std::vector<Ref<Camera>>& created = Service<Cameras>().created;
  // Dropping emptied references here keeps the list from growing with each scene.
  std::erase_if(created, [](const Ref<Camera>& camera) { return !camera; });
  created.emplace_back(this);
}

Rect Camera::PixelRect() const { return {_viewport.min * Screen::Size(), _viewport.max * Screen::Size()}; }

Rect Camera::WorldRect() const {
  const Vec2 pixels = PixelRect().Size();
  const float aspect = pixels.y > 0 ? pixels.x / pixels.y : 1;
  return Rect::Around(Position().XY(), Vec2(aspect, 1) * (2 * _size));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return Map(screen, PixelRect(), WorldRect()); }
Vec2 Camera::WorldToScreen(Vec2 world) const { return Map(world, WorldRect(), PixelRect()); }

void Camera::Describe(Fields& fields) {
  fields("size", _size);
  fields("background", _clearColor);
  fields("depth", _depth);
  fields("layer", _layer);
  fields("viewport", _viewport);
}

}  // namespace platform
