#include "game/chapters/fire/fire_stage_2_obstacle.h"

#include "game/common/ui_setter.h"
#include "game/common/util.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_09_Fire {
namespace {

constexpr int kFrontLane = 2;
constexpr int kFrontOrderStep = 3;
// Of a hundred, the kind's second drawing lies in the way between these.
constexpr int kSecondDrawingFrom = 33;
constexpr int kSecondDrawingUpTo = 65;

}  // namespace

void Fire_Stage_2_Obstacle::Init(const Ref<Collider>& colli, int type, int track) {
  _type = type;
  spine = Get<Skeleton>();
  line = track;
  if (line == kFrontLane) SetOrder(spine->Order() + kFrontOrderStep);
  const int roll = Random::Range(0, 100);
  const std::string idle = Format("idle_0{0}", _type);
  spine->Loop(roll >= kSecondDrawingFrom && roll <= kSecondDrawingUpTo ? idle : idle + "_off");
  if (!Util::IsTrueOrFalse()) spine->SetTurn(180);
  Run(colli);
}

void Fire_Stage_2_Obstacle::SetOrder(int order) { spine->SetOrder(order); }

void Fire_Stage_2_Obstacle::Clear() {
  Disarm();
  UISetter::DoFadeSpine(spine, 1, 0, 1);
}

}  // namespace Game::Wardling::Scripts::_09_Fire
