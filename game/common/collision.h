#pragma once

#include "game/common/game.h"
#include "platform/physics/collider.h"

namespace Game::Wardling::Scripts::Common {

/// Hands what the colliders of its object meet to a stage. Each `Init` replaces the pair of handlers before it.
class Collision : public Component {
 public:
  using HitDelegate = Callback<Ref<Collider>>;
  using ExitDelegate = Callback<Ref<Collider>>;
  using CollisionDelegate = Callback<const Contact&>;

  /// Triggers: each gets the other collider.
  void Init(HitDelegate hit, ExitDelegate exit = {});
  /// Contacts between solids.
  void Init(CollisionDelegate hit, CollisionDelegate exit = {});

 private:
  void Listen();

  HitDelegate OnHit;
  ExitDelegate OnExit;
  CollisionDelegate OnHitCollision;
  CollisionDelegate OnExitCollision;
  bool _listening = false;
};

}  // namespace Game::Wardling::Scripts::Common
