// wardling: the game in a window.
#include "app/components.h"
#include "app/launch.h"
#include "platform/engine/engine.h"
#include "platform/window/window.h"

int main(int argc, char** argv) {
  return app::RunProgram(argc, argv, /*headless=*/false, [](const app::Launch& launch) {
    // Declared before the engine, so that the table is destroyed after it. The first scene is
    // requested before the window starts running the engine.
    const platform::ComponentTypes types = app::AllComponentTypes();
    platform::Engine engine(launch.options, types);
    app::OpenFirstScene(launch);
    platform::Window("Wardling", launch.options).Run(engine);
  });
}
