/*
 * Sorts and plays the effect's emitters in the first frame, and takes the longest lifespan among
 * them as the time until the object is destroyed. Scale and order can be changed from outside.
 */
#include "game/common/particle_scaler.h"

#include <algorithm>

#include "platform/render/particle_emitter.h"

namespace Game::Wardling::Scripts::Common {

void ParticleScaler::OnFirstFrame() {
  float longestLife = 0;
  bool loops = false;
  for (const Ref<ParticleEmitter>& emitter : GetAllInChildren<ParticleEmitter>()) {
    emitter->SetOrder(particleSortingOrder);
    emitter->Play();
    loops = loops || emitter->loop;
    longestLife = std::max(longestLife, emitter->Lifespan());
  }
  // One looping emitter is enough to keep the object, as its lifespan marks no end.
  if (loops) return;
  if (longestLife <= 0) return Destroy();
  After(longestLife, [this] { Destroy(); });
}

void ParticleScaler::ParticleScaleChange(float scale) {
  for (const Ref<ParticleEmitter>& emitter : GetAllInChildren<ParticleEmitter>(Search::All)) {
    // Works on the present scale, so calls build up: 2 and then 3 make 6 times the size.
    emitter->SetScale(emitter->Scale() * scale);
  }
}

void ParticleScaler::ParticleOrderChange(int order) {
  // Kept for OnFirstFrame, which would otherwise set the emitters back to the old order if it runs
  // later.
  particleSortingOrder = order;
  for (const Ref<Renderer>& renderer : GetAllInChildren<Renderer>(Search::All)) renderer->SetOrder(order);
}

void ParticleScaler::UpdateParticleScaleByCamera() {
  const Ref<Camera> camera = Camera::Main();
  // A size of 7.2 against 3.6 gives 2. This only stores the ratio and scales no emitter.
  if (camera && cameraDefaultSize != 0) scaleSize = camera->OrthographicSize() / cameraDefaultSize;
}

void ParticleScaler::Describe(Fields& fields) {
  fields("particleSortingOrder", particleSortingOrder);
  fields("scaleSize", scaleSize);
  fields("cameraDefaultSize", cameraDefaultSize);
}

}  // namespace Game::Wardling::Scripts::Common
