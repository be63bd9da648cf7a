/*
 * Adds up the seconds of rubbing and turns them into a shrinking scale. `Prepare` has to come
 * first, since `Rub` switches off the collider that it finds.
 */
#include "game/common/rubbed_away.h"

#include "game/common/util.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr float kSmallestShare = 0.5f;  // of its full size, just before its time is up
constexpr float kGoOutSeconds = 0.3f;

}  // namespace

void RubbedAway::Prepare(std::initializer_list<float> seconds) {
  maxTime = Util::OneOf(seconds);
  collider = Get<Collider>();
}

bool RubbedAway::Rub() {
  if (_die) return false;
  _time += Time::Delta();
  if (_time < maxTime) {
    // With a `maxTime` of 20, ten seconds of rubbing give 1 - 0.5 * 10 / 20, which is 0.75 of the
    // full size.
    SetScale(fullScale * (1 - kSmallestShare * _time / maxTime));
    return true;
  }
  Gone();
  _die = true;
  collider->SetEnabled(false);
  Tween::Scale(this, 0, kGoOutSeconds).Linear().OnComplete(Then([this] { Vanished(); }));
  return false;
}

}  // namespace Game::Wardling::Scripts::Common
