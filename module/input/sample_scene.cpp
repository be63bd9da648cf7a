/*
 * Wires two targets to listeners that colour their sprites and log each event. Enabling the scene
 * sets the manager's drag boundary and adds the listeners, and disabling it clears them. Each
 * frame also logs the pointer position while there is a mouse or a touch.
 */
#include "module/input/sample_scene.h"

#include "module/input/input_manager.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"

namespace Tarvo::Module::Input {
namespace {

constexpr Color kPressed{0, 1, 0, 1};
constexpr Color kReleased{0, 0, 1, 1};

}  // namespace

void SampleScene::Describe(Fields& fields) {
  fields("rectInput", rectInput);
  fields("polygonInput", polygonInput);
  fields("movableInput", movableInput);
}

void SampleScene::OnEnable() {
  // The boundary belongs to the manager, so it holds for every dragged target that keeps
  // boundraryScreen set, not just these two.
  InputManager::Instance().SetMovableBoundary(movableInput);
  for (const Ref<UserInput>& target : {rectInput, polygonInput}) {
    target->onPress.Add(Then(&SampleScene::OnPressInput));
    target->onRelease.Add(Then(&SampleScene::OnReleaseInput));
    target->onDrag.Add(Then(&SampleScene::OnDragInput));
  }
}

void SampleScene::OnDisable() {
  for (const Ref<UserInput>& target : {rectInput, polygonInput}) {
    // Clears all listeners of the target, including those added elsewhere.
    if (target) target->RemoveAllListeners();
  }
}

void SampleScene::OnFrame() {
  InputManager& input = InputManager::Instance();
  // With no pointer GetInputWorldPosition would log a warning every frame.
  if (input.GetState() == InputManager::State::None) return;
  const Vec3 at = input.GetInputWorldPosition();
  Log::Info("[input position]  3d: {0},  2d : {1}", Format("({0}, {1}, {2})", at.x, at.y, at.z),
            Format("({0}, {1})", at.x, at.y));
}

void SampleScene::OnPressInput(const Ref<UserInput>& target) {
  target->Get<SpriteRenderer>()->SetColor(kPressed);
  Log::Info("Press. IsEnter : {0}", target->IsEnter());
}

void SampleScene::OnReleaseInput(const Ref<UserInput>& target) {
  target->Get<SpriteRenderer>()->SetColor(kReleased);
  // IsEnter has to be read inside this listener, as InputRelease resets it right afterwards.
  Log::Info("Release. IsEnter : {0}", target->IsEnter());
}

void SampleScene::OnDragInput(const Ref<UserInput>& target) { Log::Info("Drag. : {0}", target->Name()); }

}  // namespace Tarvo::Module::Input
