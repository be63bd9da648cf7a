#pragma once

#include "module/module.h"
#include "platform/render/camera.h"

namespace Tarvo::Module::Resolution {

/// Gives the camera on its object, which draws a background, the size of the main camera.
class BackgroundCameraAutoSize : public Component {
 public:
  void FollowCameraSize(float size) { _camera->SetOrthographicSize(size); }
  void SetRefreshUpdate(bool refresh) { isRefreshUpdate = refresh; }

  void Describe(Fields& fields) override;

  bool isRefreshUpdate = true;

 private:
  void OnCreate() override { _camera = Get<Camera>(); }
  void OnFirstFrame() override { FollowMainCamera(); }
  void OnFrame() override;
  void FollowMainCamera();

  Ref<Camera> _camera;
};

}  // namespace Tarvo::Module::Resolution
