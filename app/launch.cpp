/*
 * Leads a program from its arguments to its first scene and its exit status. RunProgram parses the
 * arguments, hands the Launch to the program's own body and catches what either of them throws.
 * That body makes the engine and then calls OpenFirstScene, whose complaints about names so end up
 * in the same handler.
 */
#include "app/launch.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app_shell/start_up/data_initializer.h"
#include "game/common/firebase_manager.h"
#include "game/common/game_data.h"
#include "module/services/skip_start_up.h"
#include "platform/core/format.h"
#include "platform/device/settings.h"
#include "platform/scene/scenes.h"

namespace app {
namespace {

using namespace platform;
using Game::Wardling::Scripts::Common::FirebaseManager;
using Game::Wardling::Scripts::Common::GameData;

constexpr std::string_view kLogoScene = "1.Logo";

// These ask the service or load the language pack themselves.
constexpr auto kStartUpScenes =
    std::to_array<std::string_view>({kLogoScene, "2.Splash", "ServerSampleScene", "LocalizeSampleScene"});

}  // namespace

void OpenFirstScene(const Launch& launch) {
  if (!launch.child.empty()) {
    if (!GameData::IsChild(launch.child)) throw UsageError(Format("there is no child \"{0}\"", launch.child));
    GameData::Instance().sceneCharacterName = launch.child;
  }
  // The child has been set by now, so --child also works without --scene.
  if (launch.scene.empty()) return Scenes::Load(kLogoScene);
  if (!Scenes::Exists(launch.scene)) throw UsageError(Format("there is no scene \"{0}\"", launch.scene));
  if (launch.scene != kLogoScene) {
    // A game opened past its logo plays as one that came through it.
    Tarvo::Module::CommonScene::DataInitializer::ApplyOnce();
    // "6.Wardling_Sea" skips start-up, while "2.Splash" does not, as it goes through start-up
    // itself.
    if (std::ranges::count(kStartUpScenes, launch.scene) == 0) Tarvo::Module::Services::SkipStartUp();
    FirebaseManager::Instance().InitAtOnce();
  }
  Scenes::Load(launch.scene);
}

int RunProgram(int argc, char** argv, bool headless, void (*run)(const Launch&)) {
  try {
    // Leaves out argv[0]. After --help there is no launch, so the body is not run and the status
    // is 0.
    if (const auto launch = ParseCommandLine({argv + 1, argv + argc}, headless)) run(*launch);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "wardling: %s\n", error.what());
    // Mistakes of the user give status 2, other exceptions 1.
    const bool isUsage = dynamic_cast<const UsageError*>(&error) || dynamic_cast<const BadSettings*>(&error);
    return isUsage ? kUsageStatus : 1;
  }
}

}  // namespace app
