#pragma once

#include "platform/scene/component.h"

namespace platform {

/// Makes its object fall, roll and slide, shaped by the solid colliders on it and below it. It is simulated while it
/// is enabled. Code may still place the object, and a moving parent carries it along.
class Body : public Component {
 public:
  /// A kick: the velocity changes by impulse / mass.
  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }

  void Describe(Fields& fields) override;

  float gravityScale = 1;  // of 9.81 units a second squared
  float mass = 1;
  float drag = 0;
  float spinDrag = 0.05f;
  float maxSpeed = 20;  // keeps a wall that is dragged fast from shooting it away
  bool freezeX = false;
  bool freezeRotation = false;

  Vec2 velocity;   // units a second
  float spin = 0;  // degrees a second

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
