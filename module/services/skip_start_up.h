#pragma once

namespace Tarvo::Module::Services {

// Leaves the modules as the splash scene would: the service's reply at hand, the language pack and its texts loaded.
// For opening a later scene directly, once the logo's settings are applied; call it before that scene is loaded.
void SkipStartUp();

}  // namespace Tarvo::Module::Services
