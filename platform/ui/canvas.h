// The root of a tree of widgets. It covers its camera's view, follows the camera, and is drawn at one sort order.
// Inside it lengths are pixels of a 1280 x 720 design, which grows on one axis to fill other shapes of screen.
// A canvas inside another only gives its part of the tree an order of its own.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class Graphic;

class Canvas : public Renderer {
 public:
  // A running graphic with what its groups and masks do to it. Good until a hook runs.
  struct Entry {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool touchable = true;
    std::optional<Rect> clip;  // in the world
  };

  // Without a camera of its own it goes by the main one.
  Ref<Camera> GetCamera() const { return _camera; }
  void SetCamera(Ref<Camera> camera);

  // 0 keeps the design's width, 1 its height. Until this is called, whichever shows the whole design.
  void SetMatch(float match) { _match = match; }
  std::optional<float> Match() const { return _match; }

  float PixelScale() const;  // screen pixels to one of the canvas
  Affine WorldToScreen() const;

  // Fits the view and puts every widget in place, as every frame does.
  void Refresh();

  // Back to front, without those of inner canvases.
  std::vector<Entry> Entries() const;

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct View {
    Rect world, pixels;
  };

  const Canvas& Outermost() const;
  View GetView() const;
  void Collect(const Object& object, Entry inherited, std::vector<Entry>& entries) const;

  Ref<Camera> _camera;
  Vec2 _designSize{1280, 720};
  std::optional<float> _match;
};

}  // namespace platform
