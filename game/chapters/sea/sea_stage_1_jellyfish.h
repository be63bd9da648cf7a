#pragma once

#include <string>

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_02_Sea {

// A jellyfish of the open sea. It rises, floats a while and sinks again; a boss stings whoever is near before it goes.
class Sea_Stage_1_JellyFish : public Component {
 public:
  bool isResponeReady = true;
  bool isBoss = false;
  Action attackCallback;
  Ref<BoxCollider> collider;

  void In(bool boss, bool tuto);
  // Caught in the net: gone at once, and free to rise again.
  void Hit();
  // The game is over: whatever is up sinks.
  void Clear();

  std::string Skin() const { return _skin; }
  bool IsCatchable() const { return collider->IsEnabled(); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  std::string Animation(std::string_view name) const { return _aniPrefix + std::string(name); }
  void Float(bool tuto);
  void Attack();
  void Leave();
  void Sink();

  Ref<Skeleton> _spine;
  Ref<Object> particle;  // the splash as it rises and sinks
  std::string _skin = "0";
  std::string _aniPrefix;  // empty until it first rises
  Task _tweenDelay;
};

}  // namespace Game::Wardling::Scripts::_02_Sea
