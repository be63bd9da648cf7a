#pragma once

#include <box2d/box2d.h>

#include "platform/physics/outline.h"

namespace platform {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

/// Gives the body the fixtures that make up `outline`, which is in the body's frame. What is too small for Box2D to
/// handle, as at a scale of 0, gives none.
void AddFixtures(b2Body& body, const Outline& outline, const b2FixtureDef& surface);

}  // namespace platform
