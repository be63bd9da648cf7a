#include "game/chapters/fire/fire_stage_2_obstacle.h"

#include "game/common/particle_scaler.h"
#include "game/common/ui_setter.h"
#include "game/common/util.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_09_Fire {
namespace {

constexpr int kFrontLane = 2;
constexpr int kFrontOrderStep = 3;
// Of a hundred: its kind's first drawing with dust still settling round it, its second drawing, or its first.
constexpr int kSettlingDustUpTo = 32;
constexpr int kSecondDrawingUpTo = 65;
// Into its fade, in seconds: the dust hides it while it is see-through.
constexpr float kPoofAfter = 0.25f;

}  // namespace

void Fire_Stage_2_Obstacle::Init(const Ref<Collider>& colli, int type, int track) {
  _type = type;
  spine = Get<Skeleton>();
  line = track;
  if (line == kFrontLane) SetOrder(spine->Order() + kFrontOrderStep);
  const int roll = Random::Range(0, 100);
  const std::string idle = Format("idle_0{0}", _type);
  if (roll <= kSettlingDustUpTo) {
    particleScaler->SetActive(true);
    spine->Loop(idle + "_off");
  } else {
    spine->Loop(roll <= kSecondDrawingUpTo ? idle : idle + "_off");
  }
  if (!Util::IsTrueOrFalse()) spine->SetTurn(180);
  Run(colli);
}

void Fire_Stage_2_Obstacle::SetOrder(int order) {
  spine->SetOrder(order);
  particleScaler->ParticleOrderChange(order + 1);
  poof->Get<ParticleEffect>()->order = order + 1;
}

void Fire_Stage_2_Obstacle::Clear() {
  Disarm();
  _isSpent = true;
  UISetter::DoFadeSpine(spine, 1, 0, 1);
  UISetter::SetParticleEmission(particleScaler, false);
  After(kPoofAfter, [this] { poof->SetActive(true); });
}

void Fire_Stage_2_Obstacle::Describe(Fields& fields) {
  RunnerObstacle::Describe(fields);
  fields("particleScaler", particleScaler);
  fields("poof", poof);
}

}  // namespace Game::Wardling::Scripts::_09_Fire
