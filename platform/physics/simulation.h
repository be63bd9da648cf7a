#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/physics.h"

namespace platform {

/// A Box2D world that mirrors the scene. It is brought up to date before each step and holds only checked handles,
/// so the scene may change in any way between steps.
class Simulation {
 public:
  /// Moves the bodies' objects, and returns the solid colliders that touch afterwards.
  std::vector<Meeting> Step(const std::vector<Ref<Body>>& bodies, const std::vector<Ref<Collider>>& colliders,
                            float seconds);

 private:
  struct Piece {
    Ref<Collider> collider;
    Outline outline;  // in the frame of its Box2D body
  };

  /// A `Body`, or a solid collider without one: a wall, which follows its object and pushes what is in its way.
  struct Twin {
    Ref<Component> source;
    b2Body* body = nullptr;
    b2Body* rail = nullptr;  // holds a body whose x is frozen
    std::vector<Piece> pieces;
    Vec2 leftAt;  // a body's local position after the last step; any other means that code has placed it
    Vec2 carry;   // the velocity that the scene imposes in this step
    bool wanted = false;

    bool IsWall() const { return body->GetType() != b2_dynamicBody; }
  };

  void Mirror(const std::vector<Ref<Body>>& bodies, const std::vector<Ref<Collider>>& colliders);
  void Keep(Component& source, b2BodyType type, const std::vector<Ref<Collider>>& solids);
  void Reshape(Twin& twin, const std::vector<Ref<Collider>>& solids);
  void Configure(Twin& twin, const Body& settings);
  /// Returns the longest way that the scene has moved any twin since the last step.
  float FollowPlacements();
  void Launch(Twin& twin, float seconds);
  void Land(Twin& twin, Body& settings);
  std::vector<Meeting> Touching();

  b2World _world{b2Vec2(0, -9.81f)};
  std::vector<Twin> _twins;
};

}  // namespace platform
