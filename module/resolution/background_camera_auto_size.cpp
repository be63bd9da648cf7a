/*
 * Copies the main camera's orthographic size to this object's camera on the first frame, then in
 * every frame while isRefreshUpdate is on.
 */
#include "module/resolution/background_camera_auto_size.h"

#include "platform/scene/fields.h"

namespace Tarvo::Module::Resolution {

void BackgroundCameraAutoSize::Describe(Fields& fields) { fields("isRefreshUpdate", isRefreshUpdate); }

void BackgroundCameraAutoSize::OnFrame() {
  if (isRefreshUpdate) FollowMainCamera();
}

void BackgroundCameraAutoSize::FollowMainCamera() {
  if (const auto main = Camera::Main()) FollowCameraSize(main->OrthographicSize());
}

}  // namespace Tarvo::Module::Resolution
