/*
 * Moves one food past the child, dressed as fresh or spoiled, and reports its kind when it hits.
 * Init sends it straight through, while TutorialInit halts it on the way until TutorialReMove
 * sends it on. A hit and a tutorial exit both end in Vanish.
 */
#include "game/chapters/food/food_stage_5_obstacle.h"

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_06_Food {

void Food_Stage_5_Obstacle::Init(const Ref<Collider>& colli, int kind) {
  Dress(kind);
  Run(colli);
}

void Food_Stage_5_Obstacle::TutorialInit(const Ref<Collider>& colli, Action tutorialCalllback) {
  constexpr float kWaitingX = -2;
  _heroCollider = colli;
  Dress(kBad);
  RunTo(colli, kWaitingX, std::move(tutorialCalllback));
}

void Food_Stage_5_Obstacle::TutorialReMove(Action callback) {
  _goneCallback = std::move(callback);
  // This uses the collider that TutorialInit stored; Init doesn't store one.
  RunTo(_heroCollider, -kEntryX, Then(&Food_Stage_5_Obstacle::Vanish));
}

void Food_Stage_5_Obstacle::Dress(int kind) {
  _kind = kind;
  const bool isBad = kind == kBad;
  Get<SpriteRenderer>()->SetSprite(
      _atlas.GetSprite(isBad ? Format("food_bad_{0}", Random::Range(0, kKinds)) : Format("food_good_{0}", kind)));
  Child(0)->SetActive(isBad);
  Child(1)->SetActive(!isBad);
  Child(2)->SetActive(!isBad);
  UpdateColliderSize();
  Tween::LocalMoveY(this, 0.1f, 0.5f).Relative().Linear().Yoyo();
}

void Food_Stage_5_Obstacle::UpdateColliderSize() {
  const auto box = Get<BoxCollider>();
  box->SetSize(Get<SpriteRenderer>()->Size() * 0.6f);
  box->SetOffset({});
}

void Food_Stage_5_Obstacle::Hit() {
  hitCallback.Take()(_kind);
  // kBad is -1 and can't be an index, so spoiled food uses entry 3, after fresh kinds 0 to 2.
  InstantiateAt(_particleList.at(_kind == kBad ? kKinds : _kind), Position());
  Log::Info("Collision");
  Vanish();
}

void Food_Stage_5_Obstacle::Vanish() {
  _goneCallback.Take()();
  Destroy();
}

void Food_Stage_5_Obstacle::Clear(float duration) {
  Tween::Fade(Get<SpriteRenderer>(), 0, 1);
  for (const auto& decoration : Children()) decoration->SetActive(false);
  // The slowdown begins when the one-second fade ends.
  Tween::Value(this, 1, 0, duration, [this](float ratio) { SetTimeScale(ratio); }).Linear().Delay(1);
}

void Food_Stage_5_Obstacle::Describe(Fields& fields) {
  RunnerObstacle::Describe(fields);
  fields("particleList", _particleList);
  fields("atlas", _atlas);
}

}  // namespace Game::Wardling::Scripts::_06_Food
