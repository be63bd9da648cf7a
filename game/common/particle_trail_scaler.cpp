/*
 * Applies one width multiplier to the trails beneath its object, in the first frame and at each
 * ChangeScale.
 */
#include "game/common/particle_trail_scaler.h"

#include "platform/render/trail_renderer.h"

namespace Game::Wardling::Scripts::Common {

void ParticleTrailScaler::OnFirstFrame() {
  ChangeScale(trailSize);
  // A ChangeScale made before the first frame has already replaced `trailSize`, so its size is the
  // one noted here.
  originTrailSize = trailSize;
}

void ParticleTrailScaler::ChangeScale(float size) {
  trailSize = size;
  for (const Ref<TrailRenderer>& trail : GetAllInChildren<TrailRenderer>(Search::All)) trail->SetWidthMultiplier(size);
}

void ParticleTrailScaler::Describe(Fields& fields) { fields("trailSize", trailSize); }

}  // namespace Game::Wardling::Scripts::Common
