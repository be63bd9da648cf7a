#pragma once

#include "module/module.h"
#include "platform/ui/canvas.h"

namespace Tarvo::Module::Resolution {

/// Has the canvas on its object keep the design's width on narrow screens, and its height on wide ones.
class CanvasScalerMatch : public Component {
 private:
  void OnCreate() override { _canvasScaler = Get<Canvas>(); }
  void OnFrame() override;

  Ref<Canvas> _canvasScaler;
};

}  // namespace Tarvo::Module::Resolution
