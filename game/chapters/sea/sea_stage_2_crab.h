#pragma once

#include <vector>

#include "game/common/game.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_02_Sea {

// A crab on the rescued child. It scuttles in to its place, and runs off when it is tapped.
class Sea_Stage_2_Crab : public Component {
 public:
  Vec3 path_0, path_1, path_2;  // world: halfway in, its place, and where it jumps to when it flees
  bool left = false;            // it flees to the left
  Action pressCallback, clearCallback;
  bool isDie = false;

  void Ready();
  Vec3 GetPos() const { return path_1; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Settle();
  void OnPress();
  void RunOff();

  std::vector<Ref<Object>> _particleList;  // [0] the tap
  Ref<Skeleton> _spine;
  Ref<UserInput> _input;
  Ref<Object> _dust;
};

}  // namespace Game::Wardling::Scripts::_02_Sea
