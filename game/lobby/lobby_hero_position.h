#pragma once

#include <vector>

#include "game/common/game.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_00_Lobby {

// The row of small heroes that follows the child about the map: Mabu alone at first, then Vuvu, then Ruwa.
class Lobby_HeroPosition : public Component {
 public:
  // Lays the row out for the stored hero count.
  void SetPosition();
  // The arrival of hero 1 or 2; other values do nothing.
  void ChangePosition(int newHeroIdx, Action callback);

  const std::vector<Ref<Skeleton>>& Heroes() const { return _heroes; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void PlaceX(int idx, float x);  // keeps the hero's height
  void Arrive(int idx, Vec3 sparkleOffset, std::string_view yapKey, Action callback);

  Ref<Object> _particle;
  std::vector<Ref<Skeleton>> _heroes;  // Mabu, Vuvu, Ruwa
};

}  // namespace Game::Wardling::Scripts::_00_Lobby
