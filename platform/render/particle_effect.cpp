/*
 * Applies the settings of the effect to its emitters and renderers once, on the first frame, then
 * checks each frame whether all emitters are over.
 */
#include "platform/render/particle_effect.h"

#include <algorithm>

#include "platform/render/particle_emitter.h"
#include "platform/scene/fields.h"

namespace platform {

void ParticleEffect::Describe(Fields& fields) {
  fields("color", color);
  fields("order", order);
  fields("loop", loop);
  fields("keep", keep);
}

void ParticleEffect::OnFirstFrame() {
  _emitters = GetAllInChildren<ParticleEmitter>(Search::All);
  float longest = 0;
  for (const Ref<ParticleEmitter>& emitter : _emitters) longest = std::max(longest, emitter->Lifespan());
  for (const Ref<ParticleEmitter>& emitter : _emitters) {
    if (color && emitter->tintable) emitter->colors = {*color};
    if (!loop || emitter->loop) continue;
    // All start over together, when the longest has ended.
    emitter->loop = true;
    // A loop repeats every `duration` + `pause` seconds, which this makes equal to `longest`: with
    // 3 and a duration of 1 the pause is 2. The delay comes only before the first run, so
    // staggered emitters stay staggered.
    emitter->pause = longest - emitter->duration;
  }
  if (!order) return;
  for (const Ref<Renderer>& renderer : GetAllInChildren<Renderer>(Search::All)) renderer->SetOrder(*order);
}

void ParticleEffect::OnFrame() {
  const auto isOver = [](const Ref<ParticleEmitter>& emitter) { return !emitter || emitter->IsFinished(); };
  if (!keep && std::all_of(_emitters.begin(), _emitters.end(), isOver)) Destroy();
}

}  // namespace platform
