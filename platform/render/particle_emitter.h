#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

// Throws out sprites that fly, turn, grow and fade (docs/effects.md). It starts anew whenever it is enabled, follows
// the scale of its object, and has random numbers of its own. A pair of numbers is a range to draw from.
class ParticleEmitter : public Renderer {
 public:
  // Starts a new run unless one is going on.
  void Play();
  // Removes the live particles.
  void Clear() { _particles.clear(); }
  // While off no particle is born, and the live ones finish.
  void SetEmission(bool on) { _emission = on; }
  bool IsEmitting() const { return _emission && _playing; }
  // The run is over and its last particle is gone.
  bool IsFinished() const { return !_playing && _particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds from the start of a run until its last particle is gone, at the most.
  float Lifespan() const { return delay + duration + life.y; }

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

  // Each particle takes one of the sprites and one of the colours.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  // Whether the colour of the `ParticleEffect` above replaces `colors`.
  bool tintable = true;

  // Particles at the start of a run, in each second of it, and for each unit that the emitter travels.
  int burst = 0;
  float rate = 0;
  float perUnit = 0;
  // Seconds before the first run, of each run, and between the runs of a loop.
  float delay = 0;
  float duration = 1;
  float pause = 0;
  bool loop = false;
  // Whether live particles move along with the emitter.
  bool local = false;

  // They are born this far out along their direction, anywhere in a box of the size `area`.
  Vec2 radius;
  Vec2 area;
  // The middle and the width of the fan, in degrees; 90 is up.
  float direction = 90;
  float spread = 360;
  Vec2 life{1, 1};
  Vec2 speed;
  // Downwards in the world, whichever way the emitter is turned.
  float gravity = 0;
  // How fast speed is lost: it halves in 0.7 / drag seconds.
  float drag = 0;
  // Units of drifting from side to side.
  float sway = 0;

  Vec2 size{1, 1};
  // Factors on size and alpha, spread evenly over a life.
  std::vector<float> grow;
  std::vector<float> fade{1, 1, 1, 0};
  Vec2 angle;
  // Degrees a second.
  Vec2 spin;
  // Turns a second about its own middle line, like falling paper.
  float flutter = 0;
  // Points the sprite's right end where it flies.
  bool align = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  // Holds only what it was born with: where it is follows from its age, so an undrawn particle costs one addition.
  struct Particle {
    Affine frame;
    Vec2 start;
    Vec2 velocity;
    float age = 0;
    float life = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float phase = 0;
    Sprite sprite;
    Color color;
  };

  void Run(float seconds);
  void EmitBurst();
  void EmitAlongTheWay(float seconds);
  // `fan` is the place in the fan, 0..1.
  void Emit(float fan, Vec2 worldOrigin, float age);
  float Pick(Vec2 range) { return _random.Range(range.x, range.y); }
  Affine PoseOf(const Particle& particle) const;

  std::vector<Particle> _particles;
  RandomStream _random;
  Vec2 _lastOrigin;
  float _time = 0;
  // The fraction of a particle that is left over from the last frame.
  float _owed = 0;
  bool _emission = true;
  bool _playing = false;
  bool _burstIsDue = false;
  bool _hasMoved = false;
};

}  // namespace platform
