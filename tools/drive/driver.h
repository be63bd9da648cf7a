// The whole game without a window, on a virtual clock, worked by one finger. See docs/driver.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch.h"
#include "platform/core/trace.h"
#include "platform/engine/engine.h"
#include "platform/scene/component_types.h"

namespace drive {

// Positions here are window pixels from the top left, and so are the `touch` boxes in its reports.
class Driver {
 public:
  // Starts the engine with no scene.
  Driver(const platform::Options& options, platform::ComponentTypes types, platform::Trace::Listener listener);

  // Loads the first scene, in a frame of its own.
  void Open(const app::Launch& launch);

  // Carries out one line of the command language; throws an app::UsageError on a bad one. False when it was blank.
  bool Run(std::string_view line);

  // From now on Down, Move and Up work the mouse instead of a finger.
  void UseMouse() { _usesMouse = true; }

  void Wait(int frames);
  void Down(platform::Vec2 point);
  void Move(platform::Vec2 point);
  void Up();
  void SecondFinger(std::optional<platform::Vec2> point);  // lands or moves; without a point it lifts
  void Back();
  void Type(std::string_view text);
  void SetPaused(bool paused);
  void Shot(const std::string& file);

  // Every active object, in tree order; or the one at a path and those under it.
  static std::vector<platform::ObjectReport> Tree(std::string_view path = {});

  // None when there is no active object at the path.
  static std::optional<platform::ObjectReport> Look(std::string_view path);

 private:
  platform::ComponentTypes _types;
  platform::Engine _engine;
  bool _usesMouse = false;
};

}  // namespace drive
