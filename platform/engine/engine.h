// One run of the game: it owns the scene and every service, and steps them a frame at a time. One exists at a time.
#pragma once

#include <functional>

#include "platform/engine/options.h"

namespace platform {

class ComponentTypes;

class Engine {
 public:
  // Throws when the content or the settings cannot be read. `types` must outlive it.
  Engine(Options options, const ComponentTypes& types);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Runs one frame. `draw` is called at the moment when the picture is complete.
  void Step(float realSeconds, const std::function<void()>& draw = {});

  // The game went to the background or came back.
  void SetPaused(bool paused);

 private:
  // A member, so that the services are also released when the constructor throws.
  struct Services {
    ~Services();
  };

  void RunFixedSteps();

  Services _services;
  float _unsimulatedSeconds = 0;
  bool _paused = false;
};

// Adds the component classes of the platform itself.
void AddPlatformComponents(ComponentTypes& types);

}  // namespace platform
