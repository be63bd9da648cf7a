#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

// A renderer is seen by the cameras of its layer.
enum class DrawLayer { World, Background };

// An upright orthographic view centred on its object. Screen points are pixels from the bottom left of the window.
// Cameras draw in rising depth; only the first fills its viewport with its colour, and the rest of the window is black.
class Camera : public Component {
 public:
  // Half the height of the design window, in world units.
  static constexpr float kDefaultSize = 3.6f;

  // The enabled camera of the world layer; empty when the scene has none.
  static Ref<Camera> Main();

  // The running cameras, in the order in which they draw.
  static std::vector<Ref<Camera>> All();

  // Half the height of the view, in world units.
  float OrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  // The share of the window that it draws in, 0..1.
  Rect Viewport() const { return _viewport; }
  void SetViewport(const Rect& viewport) { _viewport = viewport; }
  int Depth() const { return _depth; }
  DrawLayer Layer() const { return _layer; }
  Color ClearColor() const { return _clearColor; }

  // The viewport in screen pixels.
  Rect PixelRect() const;
  // What it sees of the world.
  Rect WorldRect() const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  float _size = kDefaultSize;
  Color _clearColor{1, 1, 1, 1};
  int _depth = 0;
  DrawLayer _layer = DrawLayer::World;
  Rect _viewport{{0, 0}, {1, 1}};
};

}  // namespace platform
