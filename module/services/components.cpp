/*
 * Hands the services module's three component classes to the caller's type table, in one call for
 * the module.
 */
#include "module/services/components.h"

#include "module/services/ads_build.h"
#include "module/services/check_internet_connect.h"
#include "module/services/web_texture_cache.h"

namespace Tarvo::Module::Services {

void AddServicesComponents(ComponentTypes& types) { types.Add<AdsBuild, CheckInternetConnect, WebTextureCache>(); }

}  // namespace Tarvo::Module::Services
