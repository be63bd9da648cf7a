// The colours of the splash scene's loading bar, from a JSON resource.
#pragma once

#include "module/module.h"
#include "platform/core/math.h"
#include "platform/net/json.h"

namespace Tarvo::Module::CommonScene {

struct ColorData {
  int r = 0, g = 0, b = 0, a = 0;  // 0 to 255

  static ColorData From(const Json& json) {
    return {json["r"].AsInt(), json["g"].AsInt(), json["b"].AsInt(), json["a"].AsInt()};
  }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

struct LoadingBarData {
  ColorData background, bar;

  static LoadingBarData From(const Json& json) {
    return {ColorData::From(json["background"]), ColorData::From(json["bar"])};
  }
};

}  // namespace Tarvo::Module::CommonScene
