// Lays labelled strips of frames out on pages and photographs them with the game's own renderer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace rig_tool {

// One animation in one skin, or one effect.
struct Strip {
  std::string label;
  // Puts what frame `index` shows under `cell`, whose origin is the subject's.
  std::function<void(platform::Object& cell, int index)> fill;
};

struct SheetStyle {
  int frames = 8;
  // Pixels of a cell's longer side.
  int cell = 230;
  // What a cell shows, in the subject's units.
  platform::Rect view;
  platform::Color paper;
};

// `settle` runs when a page is filled, just before its picture is taken. Later pages are named "out-2.png" and so on.
// Returns the files written.
std::vector<std::string> SaveStrips(const std::vector<Strip>& strips, const SheetStyle& style, const std::string& path,
                                    const std::function<void()>& settle);

// A dot over all else.
void AddMark(platform::Node& parent, platform::Vec2 at, float size, platform::Color color);

}  // namespace rig_tool
