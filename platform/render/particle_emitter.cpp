/*
 * Runs a clock for each emitter and gives birth to particles whose pose follows from their age.
 * `Play` sets the clock to minus the delay; `Run` waits for zero, emits the burst, then emits by
 * time and distance until `duration`, where it stops or begins the pause of a loop. `Emit` draws
 * all random values at birth, so `PoseOf` and `Draw` change nothing in the emitter.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

constexpr std::size_t kMostParticles = 600;
// World units in one frame. Farther than this the emitter was put somewhere else, and leaves nothing on the way.
constexpr float kLongestStride = 3;
constexpr float kSwaysPerSecond = 0.6f;

// Seeds the emitters, so that no two bursts look alike.
struct Seeds {
  std::uint64_t last = 0;
};

// The value at `share` of a list that is spread evenly over 0..1.
float Sample(const std::vector<float>& values, float share) {
  // An empty list leaves size or alpha as it is. With {1, 1, 1, 0} a share of 0.75 lies at place
  // 2.25, a quarter of the way from the third value to the last: 0.75.
  if (values.empty()) return 1;
  const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void ParticleEmitter::Describe(Fields& fields) {
  fields("sprites", sprites);
  Renderer::Describe(fields);
  fields("colors", colors);
  fields("tintable", tintable);
  fields("burst", burst);
  fields("rate", rate);
  fields("perUnit", perUnit);
  fields("delay", delay);
  fields("duration", duration);
  fields("loop", loop);
  fields("pause", pause);
  fields("local", local);
  fields("emission", _emission);
  fields("radius", radius);
  fields("area", area);
  fields("direction", direction);
  fields("spread", spread);
  fields("life", life);
  fields("speed", speed);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("sway", sway);
  fields("size", size);
  fields("grow", grow);
  fields("fade", fade);
  fields("angle", angle);
  fields("spin", spin);
  fields("flutter", flutter);
  fields("align", align);
}

void ParticleEmitter::OnCreate() { _random = RandomStream(++Service<Seeds>().last); }

void ParticleEmitter::OnEnable() { Play(); }

void ParticleEmitter::OnDisable() {
  _playing = false;
  Clear();
}

void ParticleEmitter::Play() {
  if (std::exchange(_playing, true)) return;
  _time = -delay;
  _owed = 0;
  _burstIsDue = true;
  // Keeps the first frame of a run from leaving a trail from where the emitter was before.
  _hasMoved = false;
}

void ParticleEmitter::OnLateFrame() {
  const float seconds = Time::Delta();
  // Ageing comes before `Run`, because newborn particles already get their age within this frame
  // and must not be aged twice.
  for (Particle& particle : _particles) particle.age += seconds;
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (_playing) Run(seconds);
  _lastOrigin = WorldMatrix().origin;
  _hasMoved = true;
}

void ParticleEmitter::Run(float seconds) {
  _time += seconds;
  if (_time < 0) return;
  // The burst is used up even while emission is off, so switching it on in mid-run does not bring
  // a late one.
  if (std::exchange(_burstIsDue, false) && _emission) EmitBurst();
  if (_emission) EmitAlongTheWay(seconds);
  if (_time < duration) return;
  _time = -pause;
  _playing = _burstIsDue = loop;
}

// Each takes its own slice of the fan: wholly random directions clump and leave holes.
void ParticleEmitter::EmitBurst() {
  for (int index = 0; index < burst; ++index) {
    // Staying off the edges of a slice keeps neighbours at least 0.3 slices apart. For the second
    // of four the place is from 0.2875 to 0.4625.
    Emit((static_cast<float>(index) + Pick({0.15f, 0.85f})) / static_cast<float>(burst), WorldMatrix().origin, 0);
  }
}

void ParticleEmitter::EmitAlongTheWay(float seconds) {
  const Vec2 origin = WorldMatrix().origin;
  const Vec2 from = _hasMoved && Distance(origin, _lastOrigin) < kLongestStride ? _lastOrigin : origin;
  const float due = rate * seconds + perUnit * Distance(origin, from);
  for (_owed += due; _owed >= 1;) {
    _owed -= 1;
    // What is still owed tells how long ago this one was due. With 0.4 left over and 1.5 due, one
    // is born and 0.9 remains: 0.6 of the frame ago, and as far back along the way. If nothing is
    // due, `_owed` is below 1 and the division is never reached.
    const float ago = Clamp01(_owed / due);
    Emit(_random.Value(), Lerp(origin, from, ago), ago * seconds);
  }
}

void ParticleEmitter::Emit(float fan, Vec2 worldOrigin, float age) {
  if (sprites.empty() || _particles.size() >= kMostParticles) return;
  const Vec2 heading = Vec2{1, 0}.Rotated(direction + (fan - 0.5f) * spread);
  Particle& particle = _particles.emplace_back();
  particle.frame = WorldMatrix();
  particle.frame.origin = worldOrigin;
  particle.start = heading * Pick(radius);
  particle.start += area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  particle.velocity = heading * Pick(speed);
  particle.age = age;
  particle.life = Pick(life);
  particle.size = Pick(size);
  particle.angle = Pick(angle);
  particle.spin = Pick(spin);
  particle.phase = _random.Value();
  particle.sprite = sprites[_random.Range(0, static_cast<int>(sprites.size()))];
  if (!colors.empty()) particle.color = colors[_random.Range(0, static_cast<int>(colors.size()))];
}

Affine ParticleEmitter::PoseOf(const Particle& particle) const {
  const Affine& frame = local ? WorldMatrix() : particle.frame;
  // The root of the area factor, so a scale of 2 by 2 gives 2; `abs` allows for mirrored objects.
  const float scale = std::sqrt(std::abs(frame.Determinant()));
  const float age = particle.age;

  // Flight against a drag that is proportional to speed, in closed form.
  const float slowing = std::exp(-drag * age);
  // Without drag the general form would divide by zero. At drag 1 and age 1, `coasted` is 0.63 and
  // `fallen` 0.37, against 1 and 0.5 without drag.
  const float coasted = drag > 0 ? (1 - slowing) / drag : age;
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  const Vec2 pull{0, -gravity * scale};
  // The swing grows over the first second, so that a particle is born at its start and not to one
  // side.
  const float drift = sway * scale * Clamp01(age) * std::sin(2 * kPi * (kSwaysPerSecond * age + particle.phase));
  const Vec2 position = frame.Apply(particle.start + particle.velocity * coasted) + pull * fallen + Vec2{drift, 0};

  float rotation = particle.angle + particle.spin * age;
  // The velocity at this age: `slowing` and `coasted` are the rates at which `coasted` and
  // `fallen` grow.
  if (align) rotation += (frame.ApplyToVector(particle.velocity) * slowing + pull * coasted).Angle();
  const float width = scale * particle.size * Sample(grow, age / particle.life);
  const float facing = flutter > 0 ? std::cos(2 * kPi * (flutter * age + particle.phase)) : 1;
  return Affine::Compose(position, rotation, {width, width * facing});
}

void ParticleEmitter::Draw(DrawList& list) {
  // `PoseOf` already gives world poses, so the object's own transform must not be applied again.
  list.SetTransform({});
  for (const Particle& particle : _particles) {
    const float alpha = particle.color.a * Sample(fade, particle.age / particle.life);
    list.AddSprite(particle.sprite, PoseOf(particle), particle.color.WithAlpha(alpha));
  }
}

}  // namespace platform
