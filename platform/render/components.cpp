/*
 * Hands the render components to `ComponentTypes` as one list of types. A further component needs
 * its header included here and its name in that list.
 */
#include "platform/render/components.h"

#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/component_types.h"

namespace platform {

void AddRenderComponents(ComponentTypes& types) {
  types.Add<Camera, SpriteRenderer, SpriteMask, SortingGroup, ParticleEmitter, ParticleEffect, LineRenderer,
            TrailRenderer>();
}

}  // namespace platform
