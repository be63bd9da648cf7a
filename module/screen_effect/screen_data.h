// The effects that a scene change can hide behind.
#pragma once

#include "module/module.h"

namespace Tarvo::Module::ScreenEffect {

struct ScreenData {
  enum class ScreenEffectType { None = -1, Fade, LoadingSpine, LoadingProgress, LoadingAnimation, Length };

  // The choice that the demo scenes hand on to each other, as `Service<ScreenData>()`.
  ScreenEffectType curScreenEffectType = ScreenEffectType::Fade;
};

}  // namespace Tarvo::Module::ScreenEffect
