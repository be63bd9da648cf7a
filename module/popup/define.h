// The popups' shared colours, sizes and times.
#pragma once

#include <cstdint>

#include "module/module.h"
#include "platform/core/math.h"

namespace Tarvo::Module::Popup {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

struct Define {
  static constexpr float DIM_FADE_VALUE = 0.35f;
  static constexpr Color32 ACTIVE_TEXT_COLOR{72, 42, 20, 255};
  static constexpr Color32 INACTIVE_TEXT_COLOR{129, 129, 129, 255};
  static constexpr Color32 TOAST_TEXT_COLOR{255, 255, 255, 255};
  static constexpr Color32 TOAST_BACKGROUND_COLOR{0, 0, 0, 178};
  static constexpr float TOAST_DURATION = 2;
  static constexpr float TOAST_FADEOUT_DURATION = 0.3f;
  static constexpr int TOAST_FONT_SIZE = 26;
  static constexpr float TOAST_BOTTOM_PADDING = 48.5f;
  static constexpr float ADVERTISEMENT_DIM_FADE_VALUE = 150 / 255.f;
};

// The room that a panel leaves round its parts, in canvas pixels.
inline constexpr float kTopMargin = 67;
inline constexpr float kBottomMargin = 53;
inline constexpr float kSideMargin = 130;
inline constexpr float kGap = 42;

}  // namespace Tarvo::Module::Popup
