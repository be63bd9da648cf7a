/*
 * Keeps a Box2D twin for each enabled body and each solid without a body, and runs one fixed step
 * on them. Mirror brings twins, shapes and settings up to date, FollowPlacements finds how far the
 * scene has moved them, Launch turns that way into velocity, and Land writes the result back to
 * the bodies' objects. The order matters: Launch needs the gap between twin and object that
 * FollowPlacements leaves, and Land takes off the carry that Launch put on. Walls are never
 * written back, since their objects lead.
 */
#include "platform/physics/simulation.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/fixtures.h"

namespace platform {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 10;
constexpr float kLongestSubstep = 0.25f;  // units that a wall may move at once without passing through things
constexpr float kLongestMove = 4;         // in one step; anything further was put there, not moved there
constexpr float kSameShape = 1e-3f;

/// Read from the y axis, which mirroring leaves alone.
float AngleOf(const Node& node) {
  // Unturned, the axis is (0, 1) and gives 0; a quarter turn anticlockwise makes it (-1, 0), and
  // atan2(1, 0) is a quarter turn too.
  const Vec2 up = node.WorldMatrix().yAxis;
  return std::atan2(-up.x, up.y);
}

// Takes the shorter way round: from 170 to -170 degrees is 20, not -340.
float TurnTo(const b2Body& body, const Node& node) { return std::remainder(AngleOf(node) - body.GetAngle(), 2 * kPi); }

Vec2 WayTo(const b2Body& body, const Node& node) { return node.Position().XY() - FromBox2d(body.GetPosition()); }

// The tolerance absorbs the rounding of a trip through world space and back, which would otherwise
// make an unchanged shape look new at each step.
bool LooksSame(const Outline& a, const Outline& b) {
  return std::abs(a.radius - b.radius) < kSameShape &&
         std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(),
                    [](Vec2 p, Vec2 q) { return Distance(p, q) < kSameShape; });
}

// The rail keeps angle 0 whatever the body does, so the line it holds the body to stays upright.
void Place(b2Body& body, b2Body* rail, const Node& node) {
  body.SetTransform(ToBox2d(node.Position().XY()), AngleOf(node));
  if (rail) rail->SetTransform(body.GetPosition(), 0);
}

void SetMass(b2Body& body, float mass) {
  b2MassData data{};
  body.GetMassData(&data);
  // For a fixed shape the inertia grows with the mass: going from mass 2 to 6 triples it. Without
  // a mass there is nothing to scale, and the division would fail.
  if (data.mass > 0) data.I *= mass / data.mass;
  data.mass = mass;
  body.SetMassData(&data);
}

// Reads back the pointer that Reshape stored with the fixture.
Collider* ColliderOf(b2Fixture& fixture) {
  return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

std::vector<Meeting> Simulation::Step(const std::vector<Ref<Body>>& bodies, const std::vector<Ref<Collider>>& colliders,
                                      float seconds) {
  Mirror(bodies, colliders);
  float longestWay = FollowPlacements();
  // After a jump all twins are put on their objects at once. Swept there instead, a wall would hit
  // everything on its way at great speed.
  if (longestWay > kLongestMove) {
    for (Twin& twin : _twins) Place(*twin.body, twin.rail, *twin.source);
    longestWay = 0;
  }
  for (Twin& twin : _twins) Launch(twin, seconds);
  // A way of 0.6 gives 1 + 2 = 3 substeps of 0.2 each, below the limit; a scene that stands still
  // gets one.
  const int substeps = 1 + static_cast<int>(longestWay / kLongestSubstep);
  for (int i = 0; i < substeps; ++i) {
    _world.Step(seconds / static_cast<float>(substeps), kVelocityIterations, kPositionIterations);
  }
  for (Twin& twin : _twins) {
    if (!twin.IsWall()) Land(twin, *twin.source.As<Body>());
  }
  return Touching();
}

// Marks the twins that are still wanted and drops the rest. A solid with no body above it becomes
// a wall. One whose body is not in the list, such as a disabled body, gets no twin and stops
// nothing.
void Simulation::Mirror(const std::vector<Ref<Body>>& bodies, const std::vector<Ref<Collider>>& colliders) {
  std::vector<std::vector<Ref<Collider>>> solidsOfBody(bodies.size());
  for (Twin& twin : _twins) twin.wanted = false;
  for (const auto& collider : colliders) {
    if (collider->GetRole() != Collider::Role::Solid) continue;
    const auto body = collider->GetInParents<Body>();
    const auto running = std::find(bodies.begin(), bodies.end(), body);
    if (!body) Keep(*collider, b2_kinematicBody, {collider});
    if (running != bodies.end()) solidsOfBody[running - bodies.begin()].push_back(collider);
  }
  for (size_t i = 0; i < bodies.size(); ++i) Keep(*bodies[i], b2_dynamicBody, solidsOfBody[i]);
  for (const Twin& twin : _twins) {
    if (twin.wanted) continue;
    // Destroying a Box2D body also destroys its fixtures and joints, so the slide to a rail needs
    // no step of its own.
    _world.DestroyBody(twin.body);
    if (twin.rail) _world.DestroyBody(twin.rail);
  }
  std::erase_if(_twins, [](const Twin& twin) { return !twin.wanted; });
}

void Simulation::Keep(Component& source, b2BodyType type, const std::vector<Ref<Collider>>& solids) {
  const auto found =
      std::find_if(_twins.begin(), _twins.end(), [&](const Twin& twin) { return twin.source == &source; });
  Twin& twin = found != _twins.end() ? *found : _twins.emplace_back();
  if (!twin.body) {
    b2BodyDef definition;
    definition.type = type;
    definition.allowSleep = false;
    twin.source = source;
    twin.body = _world.CreateBody(&definition);
    // A new twin must start on its object. Left at the origin, a wall would seem to have moved
    // from there, and a body whose local position equals the default leftAt would not count as
    // placed.
    Place(*twin.body, nullptr, source);
  }
  twin.wanted = true;
  Reshape(twin, solids);
  if (!twin.IsWall()) Configure(twin, *twin.source.As<Body>());
}

void Simulation::Reshape(Twin& twin, const std::vector<Ref<Collider>>& solids) {
  const float degrees = AngleOf(*twin.source) / kDegreesToRadians;
  // The frame has position and angle but scale 1, since a Box2D body has no scale. The scale thus
  // ends up in the outline: a unit box on an object of scale 2 becomes a piece of 2 by 2.
  const Affine toBody = Affine::Compose(twin.source->Position().XY(), degrees, {1, 1}).Inverse();
  std::vector<Piece> pieces;
  pieces.reserve(solids.size());
  for (const auto& solid : solids) pieces.push_back({solid, solid->WorldOutline().Transformed(toBody)});
  const auto same = [](const Piece& a, const Piece& b) {
    return a.collider == b.collider && LooksSame(a.outline, b.outline);
  };
  // Fixtures are rebuilt only on a change, because destroying them also destroys their contacts,
  // which Box2D carries from step to step.
  if (std::equal(pieces.begin(), pieces.end(), twin.pieces.begin(), twin.pieces.end(), same)) return;

  while (b2Fixture* fixture = twin.body->GetFixtureList()) twin.body->DestroyFixture(fixture);
  twin.pieces = std::move(pieces);
  for (const Piece& piece : twin.pieces) {
    b2FixtureDef surface;
    // Any positive density will do: it spreads the mass over the shape, and Configure then scales
    // the total to the body's own.
    surface.density = 1;
    surface.friction = piece.collider->Friction();
    surface.restitution = piece.collider->Bounce();
    surface.userData.pointer = reinterpret_cast<uintptr_t>(piece.collider.OrNull());
    AddFixtures(*twin.body, piece.outline, surface);
  }
}

void Simulation::Configure(Twin& twin, const Body& settings) {
  b2Body& body = *twin.body;
  body.SetGravityScale(settings.gravityScale);
  body.SetLinearDamping(settings.drag);
  body.SetAngularDamping(settings.spinDrag);
  body.SetFixedRotation(settings.freezeRotation);
  // Comes after Reshape and SetFixedRotation, as both can make Box2D work out the mass again from
  // the density.
  if (body.GetMass() != settings.mass) SetMass(body, settings.mass);
  if (twin.rail && !settings.freezeX) _world.DestroyBody(std::exchange(twin.rail, nullptr));
  if (twin.rail || !settings.freezeX) return;
  b2BodyDef rail;
  rail.type = b2_kinematicBody;
  rail.position = body.GetPosition();
  twin.rail = _world.CreateBody(&rail);
  b2WheelJointDef slide;  // without a spring it only keeps a point on a line
  // The joint lets the body slide along the y axis of the rail and turn freely, but not leave the
  // line.
  slide.Initialize(twin.rail, &body, body.GetPosition(), {0, 1});
  _world.CreateJoint(&slide);
}

float Simulation::FollowPlacements() {
  float longestWay = 0;
  for (Twin& twin : _twins) {
    const Node& node = *twin.source;
    if (!twin.IsWall()) {
      // A moving parent leaves the local position as it was, so a difference means that code has
      // placed the object. A placed body jumps there and has no way left, while a carried one
      // keeps its gap for Launch.
      const bool placed = node.LocalPosition().XY() != twin.leftAt;
      if (placed) Place(*twin.body, twin.rail, node);
      // A body's angle is taken over at once, without a sweep; walls keep theirs for Launch to
      // turn into spin.
      twin.body->SetTransform(twin.body->GetPosition(), AngleOf(node));
    }
    longestWay = std::max(longestWay, WayTo(*twin.body, node).Length());
  }
  return longestWay;
}

// Gives each twin the speed that closes its gap in this step: 0.1 units in 0.02 seconds is 5 units
// a second. A body adds its own velocity on top; a wall has just the carry.
void Simulation::Launch(Twin& twin, float seconds) {
  twin.carry = WayTo(*twin.body, *twin.source) / seconds;
  const auto settings = twin.source.As<Body>();
  twin.body->SetLinearVelocity(ToBox2d(settings ? twin.carry + settings->velocity : twin.carry));
  twin.body->SetAngularVelocity(settings ? settings->spin * kDegreesToRadians
                                         : TurnTo(*twin.body, *twin.source) / seconds);
  // The rail follows the carry in x, so a body with a frozen x still goes along with its parent.
  if (twin.rail) twin.rail->SetLinearVelocity({twin.carry.x, 0});
}

void Simulation::Land(Twin& twin, Body& settings) {
  // Without this the parent's motion would stay in the body's velocity and be added again in the
  // next step.
  const Vec2 velocity = FromBox2d(twin.body->GetLinearVelocity()) - twin.carry;
  // Shortens but keeps the direction: (30, 40) with a limit of 20 becomes (12, 16).
  settings.velocity = velocity.Normalized() * std::min(velocity.Length(), settings.maxSpeed);
  settings.spin = settings.freezeRotation ? 0 : twin.body->GetAngularVelocity() / kDegreesToRadians;
  settings.SetPosition({FromBox2d(twin.body->GetPosition()), settings.Position().z});
  // Read after the move, so that the next step compares against what was really set.
  twin.leftAt = settings.LocalPosition().XY();
  if (settings.freezeRotation) return;
  // A mirror above the object, or its own half turn, reverses the sense of its rotation.
  const bool reversed = settings.WorldMatrix().Determinant() * settings.Scale().x * settings.Scale().y < 0;
  // TurnTo gives the turn from the twin to the object, hence the minus: a twin at 30 degrees with
  // its object at 20 yields 10. Adding the difference to the local rotation leaves the parent's
  // share out of it.
  const float turned = -TurnTo(*twin.body, settings) / kDegreesToRadians;
  settings.SetRotation(settings.Rotation() + (reversed ? -turned : turned));
}

// Two colliders made of several fixtures can appear more than once; Report begins the pair once.
// Box2D's normal runs from fixture A to fixture B, which fits the order of first and second, and
// the first manifold point stands for the whole contact.
std::vector<Meeting> Simulation::Touching() {
  std::vector<Meeting> meetings;
  for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    b2WorldManifold where;
    contact->GetWorldManifold(&where);
    meetings.push_back({ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()), true,
                        FromBox2d(where.points[0]), FromBox2d(where.normal)});
  }
  return meetings;
}

}  // namespace platform
