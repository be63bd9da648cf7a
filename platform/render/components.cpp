#include "platform/render/components.h"

#include "platform/render/sorting_group.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component_types.h"

namespace platform {

void AddRenderComponents(ComponentTypes& types) { types.Add<Camera, SpriteRenderer, SpriteMask, SortingGroup>(); }

}  // namespace platform
