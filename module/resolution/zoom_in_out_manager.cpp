/*
 * A press tweens the camera between its starting size and half of it, and the button stays
 * disabled until FinishZoom has turned the direction round.
 */
#include "module/resolution/zoom_in_out_manager.h"

#include "platform/scene/fields.h"
#include "platform/tween/tween.h"

namespace Tarvo::Module::Resolution {
namespace {

constexpr float kZoomedShare = 0.5f;
constexpr float kZoomSeconds = 1;

}  // namespace

void ZoomInOutManager::Describe(Fields& fields) {
  fields("cameraAutoAspect", cameraAutoAspect);
  fields("backgroundCameraAutoSize", backgroundCameraAutoSize);
  fields("zoomInOutButton", zoomInOutButton);
  fields("isZoomIn", _isZoomIn);
}

void ZoomInOutManager::OnCreate() {
  _cam = cameraAutoAspect->Get<Camera>();
  _zoomInOutText = zoomInOutButton->GetInChildren<Label>(Search::All);
  // Read once, at creation. Both zoom targets derive from it, so repeated presses don't drift.
  _startCamSize = _cam->OrthographicSize();
  zoomInOutButton->onClick.Add(Then(&ZoomInOutManager::OnZoomInOut));
  ShowNextZoom();
}

void ZoomInOutManager::OnZoomInOut() {
  zoomInOutButton->SetInteractable(false);
  // From a starting size of 3.6 the first press goes to 1.8 and the second back to 3.6.
  _endCamSize = _isZoomIn ? _startCamSize * kZoomedShare : _startCamSize;
  Tween::Property(_cam, &Camera::OrthographicSize, &Camera::SetOrthographicSize, _endCamSize, kZoomSeconds)
      .OnComplete(Then(&ZoomInOutManager::FinishZoom));
}

void ZoomInOutManager::FinishZoom() {
  zoomInOutButton->SetInteractable(true);
  // Flip before ShowNextZoom, which picks the label from this flag.
  _isZoomIn = !_isZoomIn;
  ShowNextZoom();
}

}  // namespace Tarvo::Module::Resolution
