/*
 * Drift picks a picture and moves the cloud to `endPos`; on arrival ComeRound sets it back to
 * `startPos` at the same height and calls Drift again. The first drift starts from wherever the
 * cloud was placed.
 */
#include "game/common/move_cloud.h"

#include "game/common/ui_setter.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr int kPictureCount = 3;

}  // namespace

void MoveCloud::Drift() {
  UISetter::SetSprite(Get<SpriteRenderer>(), atlas, spriteName + ToText(Random::Range(0, kPictureCount)));
  // Without speed the cloud would not arrive, and with equal ends it would have no way to go; it
  // then stands still with its picture.
  if (speed <= 0 || startPos == endPos) return;
  // SpeedBased makes `speed` a rate and not a duration: 17 units at 0.2 take 85 seconds.
  Tween::LocalMoveX(this, endPos, speed).SpeedBased().Linear().OnComplete(Then(&MoveCloud::ComeRound));
}

void MoveCloud::ComeRound() {
  SetLocalPosition({startPos, LocalPosition().y});
  Drift();
}

void MoveCloud::OnDisable() { Tween::Kill(this); }

void MoveCloud::Describe(Fields& fields) {
  fields("atlas", atlas);
  fields("speed", speed);
  fields("endPos", endPos);
  fields("startPos", startPos);
  fields("spriteName", spriteName);
}

}  // namespace Game::Wardling::Scripts::Common
