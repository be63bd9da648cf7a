// Makes the platform, and the module types that the game uses everywhere, visible inside `Game`.
#pragma once

#include "module/module.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace Tarvo::Module::Input {
class InputManager;
class UserInput;
}  // namespace Tarvo::Module::Input

namespace Tarvo::Module::Resolution {
class ResolutionManager;
}  // namespace Tarvo::Module::Resolution

namespace Tarvo::Module::Sound {
class SoundManager;
}  // namespace Tarvo::Module::Sound

namespace Tarvo::Module::Core {
class CustomUIButton;
}  // namespace Tarvo::Module::Core

namespace Game {
using namespace platform;
namespace Sound = Tarvo::Module::Sound;
namespace Sound = Tarvo::Module::Sound;
using Tarvo::Module::Core::CustomUIButton;
using Tarvo::Module::Input::InputManager;
using Tarvo::Module::Input::UserInput;
using Tarvo::Module::Resolution::ResolutionManager;
using Tarvo::Module::Sound::SoundManager;
}  // namespace Game

// The chapters' namespaces are siblings of Common, and name its classes plainly.
namespace Game::Wardling::Scripts {
namespace Common {}
using namespace Common;
}  // namespace Game::Wardling::Scripts
