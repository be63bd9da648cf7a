/*
 * Adds the components for localized texts and pictures, and the sample scene, to the given
 * component types.
 */
#include "module/localize/components.h"

#include "module/localize/localize_setup_sprite.h"
#include "module/localize/localize_setup_text.h"
#include "module/localize/sample_scene.h"

namespace Tarvo::Module::Localize {

void AddLocalizeComponents(ComponentTypes& types) { types.Add<LocalizeSetupText, LocalizeSetupSprite, SampleScene>(); }

}  // namespace Tarvo::Module::Localize
