#pragma once

#include "module/module.h"
#include "platform/physics/collider.h"

namespace Tarvo::Module::Resolution {

/// Keeps a box of the scene against an edge or corner of the visible area, whatever the screen's shape.
class SpriteAdjustment : public Component {
 public:
  enum class EPreset {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
  };

  /// Both place it at the end of this frame.
  void UpdateAnchor() { StartRoutine(CAnchor()); }
  void SetAnchor() { UpdateAnchor(); }

  void Describe(Fields& fields) override;

  /// Its object is the one placed. The object's own when not given.
  Ref<BoxCollider> collider;
  Vec2 offset;
  bool updateAnchor = false;  // in every frame
  bool addBannerHeight = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  Routine CAnchor();

  EPreset _ePreset = EPreset::MiddleCenter;
};

}  // namespace Tarvo::Module::Resolution
