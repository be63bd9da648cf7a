/*
 * Turns gestures into input events and then steps the engine by frames of a fixed length, so a
 * gesture has had at least one frame, unless the game is quitting, when its method returns. Wait
 * is where frames are run; pausing, screenshots and reports leave the clock alone. Points are
 * flipped from window to screen pixels on the way in, and touch boxes are flipped back on the way
 * out.
 */
#include "tools/drive/driver.h"

#include <thread>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/render/screenshot.h"
#include "platform/scene/scenes.h"

namespace drive {
namespace {

using namespace platform;

constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;
constexpr float kFrameSeconds = 1.f / Time::kFrameRate;

// Between window pixels and screen pixels, either way.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

ObjectReport Report(const Object& object, std::string path) {
  ObjectReport report{std::move(path), object.Position(), object.WorldScale()};
  for (const auto& component : object.OwnedComponents()) {
    // Components that aren't running add nothing, so the optional parts of the report that they
    // would fill stay unset.
    if (component->IsRunning()) Guarded([&] { component->Inspect(report); });
  }
  if (auto& touch = report.touch) {
    // Flipping reverses the order of the heights, so the old max.y supplies the new min.y. On a
    // screen 100 high, a box from y 20 to 30 becomes 70 to 80.
    touch = Rect{Flipped({touch->min.x, touch->max.y}), Flipped({touch->max.x, touch->min.y})};
  }
  return report;
}

// Reports a parent before its children. An inactive object ends the walk there, so its whole
// subtree is left out. The root gets no report, and its children's paths start without a slash.
void Collect(const Object& object, const std::string& path, std::vector<ObjectReport>& reports) {
  if (!object.IsActive()) return;
  const bool isRoot = &object == &Scenes::Root();
  if (!isRoot) reports.push_back(Report(object, path));
  for (const auto& child : object.OwnedChildren()) {
    Collect(*child, isRoot ? child->Name() : path + '/' + child->Name(), reports);
  }
}

}  // namespace

// The engine is handed the member, not the parameter, which has been moved from by then. This
// relies on _types being declared before _engine.
Driver::Driver(const Options& options, ComponentTypes types, Trace::Listener listener)
    : _types(std::move(types)), _engine(options, _types) {
  Trace::SetListener(std::move(listener));
}

void Driver::Open(const app::Launch& launch) {
  app::OpenFirstScene(launch);
  Wait(1);
}

void Driver::Wait(int frames) {
  // Asks about quitting before each frame, so fewer frames than requested may run. Zero or less
  // runs none.
  for (int frame = 0; frame < frames && !Device::IsQuitting(); ++frame) {
    // A real request takes real time, which the frames must not outrun.
    if (Http::IsInFlight()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
    _engine.Step(kFrameSeconds);
  }
}

void Driver::Down(Vec2 point) {
  _usesMouse ? InputFeed::MouseButton(true, Flipped(point)) : InputFeed::FingerDown(kFinger, Flipped(point));
  Wait(1);
}

void Driver::Move(Vec2 point) {
  _usesMouse ? InputFeed::MouseMove(Flipped(point)) : InputFeed::FingerMove(kFinger, Flipped(point));
  Wait(1);
}

void Driver::Up() {
  // A button event needs a position, so the release happens where the pointer already is. A finger
  // is lifted by its id alone.
  _usesMouse ? InputFeed::MouseButton(false, Input::MousePosition()) : InputFeed::FingerUp(kFinger);
  Wait(1);
}

// Works a finger even after UseMouse().
void Driver::SecondFinger(std::optional<Vec2> point) {
  point ? InputFeed::FingerDown(kSecondFinger, Flipped(*point)) : InputFeed::FingerUp(kSecondFinger);
  Wait(1);
}

void Driver::Back() {
  // Press and release are both fed before the next frame runs.
  InputFeed::BackKey(true);
  InputFeed::BackKey(false);
  Wait(2);
}

void Driver::Type(std::string_view text) {
  InputFeed::Type(text);
  Wait(1);
}

void Driver::SetPaused(bool paused) { _engine.SetPaused(paused); }

void Driver::Shot(const std::string& file) {
  if (!TakeScreenshot().SavePng(file)) throw app::UsageError(Format("cannot write \"{0}\"", file));
}

std::vector<ObjectReport> Driver::Tree(std::string_view path) {
  // Stays empty when nothing is at the path or the object there is inactive.
  std::vector<ObjectReport> reports;
  if (const Ref<Object> top = Scenes::Root().TryFind(path)) Collect(*top, top->Path(), reports);
  return reports;
}

std::optional<ObjectReport> Driver::Look(std::string_view path) {
  const Ref<Object> object = Scenes::Root().TryFind(path);
  if (!object || !object->IsActive()) return std::nullopt;
  return Report(*object, object->Path());
}

}  // namespace drive
