/*
 * Builds sequences through a handle. Each step looks up the live timeline, passes the change on
 * and returns the same handle, so steps can be chained; once the sequence has ended they change
 * nothing. The order of steps matters, because appending and joining depend on what was added
 * before.
 */
#include "platform/core/service.h"
#include "platform/scene/object.h"
#include "platform/tween/timeline.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_player.h"

namespace platform {
namespace {

// The cast is unchecked: it relies on a sequence handle holding a track that was made as a
// `Timeline`.
Timeline& AsTimeline(TweenTrack& track) { return static_cast<Timeline&>(track); }

}  // namespace

Sequence Tween::Sequence(Ref<Owner> owner) {
  // The timeline goes to the player while still empty; its entries follow through the handle.
  return platform::Sequence(Service<TweenPlayer>().Play(std::make_shared<Timeline>(*owner)));
}

Sequence Tween::SequenceOn(Ref<Node> node) { return Sequence(node->GetObject()); }

Sequence Sequence::Append(const Tween& tween) const {
  // Both tweens must be alive, or nothing is added.
  if (const auto own = Live(), added = tween.Live(); own && added) AsTimeline(*own).Append(added);
  return *this;
}

Sequence Sequence::Wait(float seconds) const {
  if (const auto own = Live()) AsTimeline(*own).AppendWait(seconds);
  return *this;
}

Sequence Sequence::Call(Action action) const {
  if (const auto own = Live()) AsTimeline(*own).AppendCall(std::move(action));
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto own = Live(), added = tween.Live(); own && added) AsTimeline(*own).Join(added);
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  // The time counts from the present start; a later `Prepend` shifts this entry with the rest.
  if (const auto own = Live(), added = tween.Live(); own && added) AsTimeline(*own).Insert(atSeconds, added);
  return *this;
}

Sequence Sequence::InsertCall(float atSeconds, Action action) const {
  if (const auto own = Live()) AsTimeline(*own).InsertCall(atSeconds, std::move(action));
  return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
  if (const auto own = Live(), added = tween.Live(); own && added) AsTimeline(*own).Prepend(added);
  return *this;
}

Sequence Sequence::PrependWait(float seconds) const {
  if (const auto own = Live()) AsTimeline(*own).PrependWait(seconds);
  return *this;
}

}  // namespace platform
