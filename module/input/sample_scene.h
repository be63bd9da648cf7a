// Demo: a box and a polygon to drag about inside a boundary, with every event in the log.
#pragma once

#include "module/input/user_input.h"

namespace Tarvo::Module::Input {

class SampleScene : public Component {
 public:
  Ref<UserInput> rectInput, polygonInput;
  Ref<BoxCollider> movableInput;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void OnPressInput(const Ref<UserInput>& target);
  void OnReleaseInput(const Ref<UserInput>& target);
  void OnDragInput(const Ref<UserInput>& target);
};

}  // namespace Tarvo::Module::Input
