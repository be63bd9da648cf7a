/*
 * Reads a widget's anchors from data, either as a list of four numbers or as the name of a preset.
 */
#include "platform/ui/anchors.h"

namespace platform {
namespace {

struct Preset {
  std::string_view name;
  Anchors anchors;
};

// Both corners coincide, so the widget is tied to a point and does not stretch.
constexpr Anchors At(float x, float y) { return {{x, y}, {x, y}}; }

constexpr Preset kPresets[] = {
    {"Center", At(0.5f, 0.5f)},     {"Top", At(0.5f, 1)},
    {"Bottom", At(0.5f, 0)},        {"Left", At(0, 0.5f)},
    {"Right", At(1, 0.5f)},         {"TopLeft", At(0, 1)},
    {"TopRight", At(1, 1)},         {"BottomLeft", At(0, 0)},
    {"BottomRight", At(1, 0)},      {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},  {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}}, {"FillRight", {{1, 0}, {1, 1}}},
};

}  // namespace

void FieldCodec<Anchors>::Read(Anchors& field, const Data& data, const References&) {
  if (data.IsList()) {
    const Rect corners = data.AsRect();
    field = {corners.min, corners.max};
    return;
  }
  for (const Preset& preset : kPresets) {
    // Names must match exactly, including case.
    if (preset.name != data.AsText()) continue;
    field = preset.anchors;
    return;
  }
  // Reached only when no preset matched; `field` has not been changed by then.
  data.Fail(Format("there is no anchor \"{0}\"", data.AsText()));
}

}  // namespace platform
