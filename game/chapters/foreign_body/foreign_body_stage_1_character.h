#pragma once

#include <string>
#include <vector>

#include "game/common/game.h"
#include "module/input/user_input.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

// Where the choking child can be touched, and where it holds the cup.
class ForeignBody_Stage_1_Character : public Component {
 public:
  std::vector<Ref<UserInput>> touchs;  // between the shoulder blades, in the popup
  Ref<UserInput> touch;                // just above the navel
  std::string cupBoneName;

  void Describe(Fields& fields) override {
    fields("touchs", touchs);
    fields("touch", touch);
    fields("cupBoneName", cupBoneName);
  }
};

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
