#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class ParticleEmitter;

// Sits at the top of an effect and speaks for all emitters in it. When they have all finished it destroys the object.
// Its fields are read before the first frame, so they can be set right after the effect is made.
class ParticleEffect : public Component {
 public:
  // Replaces the colours of the tintable emitters.
  std::optional<Color> color;
  // For every renderer in the effect; none leaves each its own.
  std::optional<int> order;
  // Makes a one-shot play again and again.
  bool loop = false;
  // Stays when finished, to play again whenever it is activated.
  bool keep = false;

  void Describe(Fields& fields) override;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::vector<Ref<ParticleEmitter>> _emitters;
};

}  // namespace platform
