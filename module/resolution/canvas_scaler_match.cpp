/*
 * Polls the stored play area in every frame; exactly 16:9 counts as wide, and a zero height sets
 * nothing.
 */
#include "module/resolution/canvas_scaler_match.h"

#include "module/resolution/resolution_manager.h"

namespace Tarvo::Module::Resolution {

void CanvasScalerMatch::OnFrame() {
  const Vec2 pixels = ResolutionManager::Instance().GameRealResolution();
  if (pixels.y > 0) _canvasScaler->SetMatch(pixels.x / pixels.y < ResolutionManager::DEFAULT_ASPECT ? 0 : 1);
}

}  // namespace Tarvo::Module::Resolution
