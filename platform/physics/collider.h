#pragma once

#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/physics/bounds.h"
#include "platform/physics/outline.h"
#include "platform/scene/component.h"

namespace platform {

class Collider;

/// Two solid colliders touch, and at least one belongs to a `Body`.
struct Contact {
  Ref<Collider> other;
  Vec2 point;   // in the world, where they first met
  Vec2 normal;  // away from the other
};

/// An area on an object, for touches and overlap tests. It follows the object's pose at once, and costs nothing
/// between tests unless it is given a role.
class Collider : public Component {
 public:
  enum class Role {
    Area,     // only answers tests
    Solid,    // stops bodies: a wall, or the shape of the `Body` on its object or above it
    Trigger,  // reports the solids and triggers that pass through it
  };

  /// Right also while it is switched off.
  Bounds GetBounds() const;
  Vec3 Center() const { return GetBounds().Center(); }
  /// By the true shape. False while it is switched off or its object is inactive.
  bool Contains(Vec2 worldPoint) const;

  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }
  Role GetRole() const { return _role; }
  void SetRole(Role role);
  float Friction() const { return _friction; }
  float Bounce() const { return _bounce; }

  /// In the object's space, with the offset.
  Outline LocalOutline() const;
  Outline WorldOutline() const;

  /// offset, role, friction, bounce. A subclass describes its shape, then calls this.
  void Describe(Fields& fields) override;

  // Raised after the fixed step, on both colliders. When one is switched off or destroyed, the other hears the end
  // at once.
  Event<Ref<Collider>> onTriggerEnter;
  Event<Ref<Collider>> onTriggerExit;
  Event<const Contact&> onContactBegin;
  Event<const Contact&> onContactEnd;

 protected:
  /// About the offset.
  virtual Outline Shape() const = 0;
  /// The box of the sprite on the same object, which a shape takes when none is given; else one unit square.
  Rect DefaultBox() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 _offset;
  Role _role = Role::Area;
  float _friction = 0.4f;
  float _bounce = 0;
};

/// Without a size it fits the sprite that its object has when it is created.
class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return _size ? *_size : DefaultBox().Size(); }
  void SetSize(Vec2 size) { _size = size; }
  void Describe(Fields& fields) override;

 private:
  Outline Shape() const override;
  void OnCreate() override;

  std::optional<Vec2> _size;
};

/// Without a radius it fits the sprite that its object has when it is created.
class CircleCollider : public Collider {
 public:
  float Radius() const;
  void SetRadius(float radius) { _radius = radius; }
  void Describe(Fields& fields) override;

 private:
  Outline Shape() const override { return {{Vec2{}}, Radius()}; }
  void OnCreate() override;

  std::optional<float> _radius;
};

/// A box whose shorter sides are half circles.
class CapsuleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  Outline Shape() const override;

  Vec2 _size{1, 2};
};

/// An open line: ground, or the inside of a cup.
class EdgeCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  std::vector<Vec2> points;

 private:
  Outline Shape() const override { return {points}; }
};

/// A closed line, which may be concave (but on a `Body` acts as its hull). Without points it is the sprite's box.
class PolygonCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  std::vector<Vec2> points;

 private:
  Outline Shape() const override;
};

}  // namespace platform
