/*
 * Works out from the screen's shape how much of the world to show, stores the result in
 * ResolutionManager, then sets the camera's viewport and size to match. It runs at creation and in
 * each frame while isRefreshPerUpdate is on.
 */
#include "module/resolution/camera_auto_aspect.h"

#include <algorithm>

#include "module/resolution/resolution_manager.h"
#include "platform/core/screen.h"
#include "platform/scene/fields.h"

namespace Tarvo::Module::Resolution {

using Manager = ResolutionManager;

void CameraAutoAspect::SetSafetyArea(Vec2 area) {
  _deviceSafetyArea = area;
  Manager::Instance().currentSafetyArea = area;
}

void CameraAutoAspect::RefreshResolution() {
  const Vec2 screen = Screen::Size();
  if (screen.x <= 0 || screen.y <= 0) return;
  const float aspect = screen.x / screen.y;
  const float shownAspect = Clamp(aspect, Manager::MIN_ASPECT, Manager::MAX_ASPECT);
  const Vec2 design = _deviceSafetyArea / (2 * Manager::PPU);
  // The default area of 1280x720 gives a half size of 6.4 by 3.6 units. A 4:3 screen keeps the 6.4
  // and grows the height to 4.8.
  const Vec2 visible = aspect < Manager::DEFAULT_ASPECT ? Vec2{design.x, design.x / shownAspect}
                                                        : Vec2{design.y * shownAspect, design.y};
  // At 2400x1000 the aspect of 2.4 is clamped to 13:6, so share.x is about 0.9 and bars take the
  // rest of the width.
  const Vec2 share{std::min(shownAspect / aspect, 1.f), std::min(aspect / shownAspect, 1.f)};
  Manager::Instance().SetGameRealSize(visible);
  Manager::Instance().SetGameRealResolution(screen * share);
  _camera->SetViewport(Rect::Around({0.5f, 0.5f}, share));
  _camera->SetOrthographicSize(visible.y);
}

void CameraAutoAspect::Describe(Fields& fields) { fields("isRefreshPerUpdate", isRefreshPerUpdate); }

void CameraAutoAspect::OnCreate() {
  _camera = Get<Camera>();
  SetSafetyArea({Manager::DEFAULT_SAFETY_AREA_WIDTH, Manager::DEFAULT_SAFETY_AREA_HEIGHT});
  RefreshResolution();
}

void CameraAutoAspect::OnFrame() {
  if (isRefreshPerUpdate) RefreshResolution();
}

}  // namespace Tarvo::Module::Resolution
