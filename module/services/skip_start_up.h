#pragma once

namespace Tarvo::Module::Services {

// Leaves the modules as the logo and splash scenes would: the plugin set up, the service's reply at hand, the language
// pack and its texts loaded. For opening a later scene directly; call it before that scene is loaded.
void SkipStartUp();

}  // namespace Tarvo::Module::Services
