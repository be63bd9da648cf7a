/*
 * Sets up a run, steps it and takes it down. The launch options are stored first, because the
 * settings, content, seed and screen size are all read from them. Step moves the clock, takes in
 * input and then runs the phases in a fixed order, from network answers through game logic to
 * drawing and destruction. At the end the scene goes first, then the data is saved, and the
 * services go last.
 */
#include "platform/engine/engine.h"

#include <algorithm>

#include "platform/assets/assets.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/device/answers.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/skeleton/skeleton.h"
#include "platform/store/store.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/widgets.h"

namespace platform {
namespace {

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;

// What began in one phase of the frame has had its first-frame hook by the next.
template <class... Phases>
void RunInOrder(const Phases&... phases) {
  // The comma fold runs the phases strictly in the order written. No hooks run after the last
  // phase, so what begins there waits for the next call.
  World& world = Service<World>();
  ((world.RunFirstFrameHooks(), phases()), ...);
}

}  // namespace

// Members are destroyed after the body of ~Engine, so the services are still there while the scene
// is torn down and the store saved.
Engine::Services::~Services() { ReleaseServices(); }

Engine::Engine(Options options, const ComponentTypes& types) {
  SetLaunchOptions(std::move(options));
  // The argument has been moved from, so everything below reads the stored copy, which also has
  // its folders filled in.
  const Options& launch = LaunchOptions();
  Settings::Load(launch.settingsFile);
  Assets::Open(launch.contentFolder);
  Random::Seed(launch.seed);
  Screen::Resize(launch.width, launch.height);
  Service<SceneLoader>().SetTypes(types);
}

Engine::~Engine() {
  Service<World>().DestroyEverything();
  Service<SceneLoader>().DropTemplates();
  Store::Save();
}

void Engine::Step(float realSeconds, const std::function<void()>& draw) {
  // While paused neither clock moves, and queued input waits for the first frame after the pause.
  if (_paused) return;
  Time::Advance(std::min(realSeconds, kLongestFrame));
  InputFeed::BeginFrame();

  World& world = Service<World>();
  Scheduler& scheduler = Service<Scheduler>();
  // clang-format off
  RunInOrder(
      [&] { Http::Step(); Answers::Deliver(); },
      [&] { Widgets::RoutePointers(); },
      [&] { RunFixedSteps(); },
      [&] { world.RunFrameHooks(); },
      [&] { scheduler.RunRoutines(); },
      [&] { scheduler.RunTimers(); },
      [&] { Service<TweenPlayer>().Step(Time::Delta()); },
      [&] { Skeleton::StepAll(); },
      [&] { world.RunLateFrameHooks(); },
      [&] { Widgets::RefreshCanvases(); },
      [&] { if (draw) draw(); },
      [&] { scheduler.RunEndOfFrameRoutines(); },
      [&] { world.DestroyDoomed(); });
  // clang-format on
  Service<SceneLoader>().EndFrame();
}

void Engine::RunFixedSteps() {
  World& world = Service<World>();
  // What is left over carries to the next frame. At 1/60 s a frame, the first adds 0.0167 and runs
  // no step; the second makes 0.0333, runs one and leaves 0.0133.
  for (_unsimulatedSeconds += Time::Delta(); _unsimulatedSeconds >= Time::kFixedStep;) {
    _unsimulatedSeconds -= Time::kFixedStep;
    world.RunFixedStepHooks();
    Service<Physics>().Step(Time::kFixedStep);
  }
}

void Engine::SetPaused(bool paused) {
  // Setting the same state again does nothing, so the hooks run once per change.
  if (std::exchange(_paused, paused) == paused) return;
  // This only queues the cancel; as Step does nothing while paused, the game sees it after
  // resuming.
  if (paused) InputFeed::CancelPointers();
  Service<World>().RunPauseHooks(paused);
  // Comes after the hooks, so that what they store is saved too.
  if (paused) Store::Save();
}

}  // namespace platform
