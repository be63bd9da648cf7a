// Demo: a button that zooms the camera in and out.
#pragma once

#include "module/resolution/background_camera_auto_size.h"
#include "module/resolution/camera_auto_aspect.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Resolution {

class ZoomInOutManager : public Component {
 public:
  Ref<CameraAutoAspect> cameraAutoAspect;
  Ref<BackgroundCameraAutoSize> backgroundCameraAutoSize;  // the backdrop, which the zoom leaves alone
  Ref<Button> zoomInOutButton;

  void OnZoomInOut();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void FinishZoom();
  void ShowNextZoom() { _zoomInOutText->SetText(_isZoomIn ? "Zoom In" : "Zoom Out"); }

  Ref<Camera> _cam;
  bool _isZoomIn = true;  // what the next press does
  float _startCamSize = 0;
  float _endCamSize = 0;
  Ref<Label> _zoomInOutText;
};

}  // namespace Tarvo::Module::Resolution
