/*
 * Holds the stored sizes' change check and the banner query.
 */
#include "module/resolution/resolution_manager.h"

#include "module/native/native_manager.h"
#include "platform/core/screen.h"

namespace Tarvo::Module::Resolution {

float ResolutionManager::BannerHeight() const {
  return Native::NativeManager::NativeBridge().GetBannerHeight(_gameRealSize.y, Screen::Size().y);
}

void ResolutionManager::Change(Vec2& stored, Vec2 value) {
  // CameraAutoAspect may write in every frame; without this test the event would be raised each
  // time.
  if (stored == value) return;
  OnChangedResolution();
  stored = value;
}

}  // namespace Tarvo::Module::Resolution
