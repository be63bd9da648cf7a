/*
 * Each collider found on the first `Init` is subscribed to once. The subscriptions look the
 * handlers up in the members at the moment of the event, so a later `Init` only swaps members and
 * the new pair takes effect at once.
 */
#include "game/common/collision.h"

#include <utility>

namespace Game::Wardling::Scripts::Common {

void Collision::Init(HitDelegate hit, ExitDelegate exit) {
  OnHit = std::move(hit);
  OnExit = std::move(exit);
  Listen();
}

void Collision::Init(CollisionDelegate hit, CollisionDelegate exit) {
  OnHitCollision = std::move(hit);
  OnExitCollision = std::move(exit);
  Listen();
}

void Collision::Listen() {
  // Both `Init` overloads share this flag; without it a second call would subscribe again and
  // every touch would be reported twice.
  if (std::exchange(_listening, true)) return;
  for (const auto& collider : GetAll<Collider>()) {
    collider->onTriggerEnter.Add(Then([this](const Ref<Collider>& other) { OnHit(other); }));
    collider->onTriggerExit.Add(Then([this](const Ref<Collider>& other) { OnExit(other); }));
    collider->onContactBegin.Add(Then([this](const Contact& contact) { OnHitCollision(contact); }));
    collider->onContactEnd.Add(Then([this](const Contact& contact) { OnExitCollision(contact); }));
  }
}

}  // namespace Game::Wardling::Scripts::Common
