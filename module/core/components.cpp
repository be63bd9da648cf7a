/*
 * Registers the core module's components in one call: the button, the back key, the two label
 * helpers and the back key sample.
 */
#include "module/core/components.h"

#include "module/core/back_key.h"
#include "module/core/back_key_sample_scene.h"
#include "module/core/custom_ui_button.h"
#include "module/core/text_ellipsis.h"
#include "module/core/tmpro_hyper_link.h"

namespace Tarvo::Module::Core {

void AddCoreComponents(ComponentTypes& types) {
  types.Add<CustomUIButton, BackKey, TextEllipsis, TMProHyperLink, BackKeySampleScene>();
}

}  // namespace Tarvo::Module::Core
