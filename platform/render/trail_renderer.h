#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/ribbon.h"

namespace platform {

// Draws the way that its object has lately come. Widths are in world units, whatever the object's scale.
class TrailRenderer : public Renderer {
 public:
  // Seconds that a stretch of the trail lasts. With zero or less there is no trail.
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  // At the object.
  float StartWidth() const { return _ribbon.width; }
  void SetStartWidth(float width) { _ribbon.width = width; }
  float WidthMultiplier() const { return _widthMultiplier; }
  void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }

  void Clear() { _marks.clear(); }

  void Draw(DrawList& list) override;
  // time, width, order (and the renderer's others), widthMultiplier, and the ribbon's fields.
  void Describe(Fields& fields) override;

 protected:
  void OnLateFrame() override;
  void OnDisable() override { Clear(); }

 private:
  struct Mark {
    Vec2 position;
    float age = 0;
  };

  // The oldest first.
  std::vector<Mark> _marks;
  float _duration = 0.5f;
  float _widthMultiplier = 1;
  Ribbon _ribbon;
};

}  // namespace platform
