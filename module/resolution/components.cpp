/*
 * Registers the resolution components with the scene's type table in one call. Add takes the
 * classes as template arguments, so a new component needs both its header and its name here.
 */
#include "module/resolution/components.h"

#include "module/resolution/background_camera_auto_size.h"
#include "module/resolution/camera_auto_aspect.h"
#include "module/resolution/canvas_scaler_match.h"
#include "module/resolution/resolution_manager.h"
#include "module/resolution/sprite_adjustment.h"
#include "module/resolution/zoom_in_out_manager.h"

namespace Tarvo::Module::Resolution {

void AddResolutionComponents(ComponentTypes& types) {
  types.Add<ResolutionManager, CameraAutoAspect, BackgroundCameraAutoSize, SpriteAdjustment, CanvasScalerMatch,
            ZoomInOutManager>();
}

}  // namespace Tarvo::Module::Resolution
