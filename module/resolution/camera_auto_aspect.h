#pragma once

#include "module/module.h"
#include "platform/render/camera.h"

namespace Tarvo::Module::Resolution {

/// Fits the camera on its object so that the design area is always visible. Screens from 4:3 to 13:6 show more of the
/// world; beyond those there are bars.
class CameraAutoAspect : public Component {
 public:
  /// The design area, in pixels.
  void SetSafetyArea(Vec2 area);
  void RefreshResolution();

  void Describe(Fields& fields) override;

  /// Switch it off to hold a zoom.
  bool isRefreshPerUpdate = true;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Camera> _camera;
  Vec2 _deviceSafetyArea;
};

}  // namespace Tarvo::Module::Resolution
