#pragma once

#include <memory>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace platform {

class Simulation;

/// Two colliders that meet. The normal points from the first to the second.
struct Meeting {
  Ref<Collider> first, second;
  bool solid = false;
  Vec2 point, normal;
};

/// The service behind bodies, solids and triggers. The engine steps it after every fixed step's hooks.
class Physics {
 public:
  Physics();
  ~Physics();

  void Step(float seconds);

  void Add(Collider& collider) { _colliders.emplace_back(collider); }
  void Add(Body& body) { _bodies.emplace_back(body); }
  void Remove(const Collider& collider);
  void Remove(const Body& body);

 private:
  void AddTriggerMeetings(std::vector<Meeting>& meetings) const;
  void Report(const std::vector<Meeting>& current);

  std::vector<Ref<Collider>> _colliders;
  std::vector<Ref<Body>> _bodies;
  std::vector<Meeting> _meetings;           // those whose beginning has been reported
  std::unique_ptr<Simulation> _simulation;  // only while there is a body
};

}  // namespace platform
