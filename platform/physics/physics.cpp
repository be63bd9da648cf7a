/*
 * Steps the simulation, adds the overlaps of triggers, and turns the difference from the last
 * reported meetings into begin and end events. Triggers are tested after the bodies have moved, so
 * they see the new poses. The list of reported meetings is the shared state: a pair enters it
 * before its beginning is told and leaves it before its end is told, which keeps it right when a
 * listener switches colliders off.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/simulation.h"

namespace platform {
namespace {

enum class Moment { Begins, Ends };

// Order does not matter: the same pair may come up as (a, b) in one step and (b, a) in the next.
bool Lists(const std::vector<Meeting>& meetings, const Meeting& wanted) {
  return std::any_of(meetings.begin(), meetings.end(), [&](const Meeting& meeting) {
    return (meeting.first == wanted.first && meeting.second == wanted.second) ||
           (meeting.first == wanted.second && meeting.second == wanted.first);
  });
}

bool IsPresent(const Ref<Collider>& collider) { return collider && collider->IsRunning(); }

// The listener must be running, but the other need only exist, so that the end caused by switching
// it off still gets through.
void Tell(const Ref<Collider>& listener, const Contact& contact, bool solid, Moment moment) {
  if (!IsPresent(listener) || listener->IsDoomed() || !contact.other) return;
  if (solid) {
    (moment == Moment::Begins ? listener->onContactBegin : listener->onContactEnd)(contact);
  } else {
    (moment == Moment::Begins ? listener->onTriggerEnter : listener->onTriggerExit)(contact.other);
  }
}

// Each side gets the normal that points away from the other. With a floor first and a ball on it
// second, the normal is (0, 1): the ball hears (0, 1), the floor (0, -1).
void TellBoth(const Meeting& meeting, Moment moment) {
  Tell(meeting.first, {meeting.second, meeting.point, -meeting.normal}, meeting.solid, moment);
  Tell(meeting.second, {meeting.first, meeting.point, meeting.normal}, meeting.solid, moment);
}

/// One at a time, since a listener may end others.
template <class Test>
void EndWhere(std::vector<Meeting>& meetings, Test isOver) {
  for (auto found = meetings.end();
       (found = std::find_if(meetings.begin(), meetings.end(), isOver)) != meetings.end();) {
    // Copied and erased before anyone is told, so a listener that removes a collider cannot end
    // this meeting twice. The search then starts over, as the list may have changed.
    const Meeting ended = *found;
    meetings.erase(found);
    TellBoth(ended, Moment::Ends);
  }
}

// Needs a trigger on at least one side. Colliders that belong to the same body do not set each
// other off, while two without a body may.
bool CanTrigger(const Collider& a, const Collider& b) {
  if (&a == &b || (a.GetRole() != Collider::Role::Trigger && b.GetRole() != Collider::Role::Trigger)) return false;
  const auto body = a.GetInParents<Body>();
  return !body || body != b.GetInParents<Body>();
}

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::Remove(const Collider& collider) {
  std::erase(_colliders, &collider);
  EndWhere(_meetings,
           [&](const Meeting& meeting) { return meeting.first == &collider || meeting.second == &collider; });
}

void Physics::Remove(const Body& body) { std::erase(_bodies, &body); }

void Physics::Step(float seconds) {
  std::vector<Meeting> meetings;
  if (_bodies.empty()) {
    // With no body there are no solid contacts, so those still listed end in Report.
    _simulation.reset();
  } else {
    if (!_simulation) _simulation = std::make_unique<Simulation>();
    meetings = _simulation->Step(_bodies, _colliders, seconds);
  }
  AddTriggerMeetings(meetings);
  Report(meetings);
}

void Physics::AddTriggerMeetings(std::vector<Meeting>& meetings) const {
  for (const auto& listener : _colliders) {
    // Spares the search for colliders that nobody listens to; such a one is still found as the
    // other of a listener. A pair where both listen is added twice, and Report passes over the
    // second.
    if (!listener->onTriggerEnter.HasListeners() && !listener->onTriggerExit.HasListeners()) continue;
    const Outline outline = listener->WorldOutline();
    for (const auto& other : _colliders) {
      if (CanTrigger(*listener, *other) && outline.Touches(other->WorldOutline())) {
        meetings.push_back({listener, other, false, {}, {}});
      }
    }
  }
}

// Ends are told before beginnings. Presence is checked for each pair, because a listener told
// earlier in the loop may have switched one of them off.
void Physics::Report(const std::vector<Meeting>& current) {
  EndWhere(_meetings, [&](const Meeting& meeting) { return !Lists(current, meeting); });
  for (const Meeting& meeting : current) {
    if (!IsPresent(meeting.first) || !IsPresent(meeting.second) || Lists(_meetings, meeting)) continue;
    // Listed before it is told, so that a collider switched off by its own listener finds the
    // meeting in Remove and ends it.
    _meetings.push_back(meeting);
    TellBoth(meeting, Moment::Begins);
  }
}

}  // namespace platform
