#pragma once

#include <string>

#include "game/common/game.h"
#include "platform/render/atlas.h"

namespace Game::Wardling::Scripts::Common {

// A cloud that drifts to `endPos`, and comes round again from `startPos` as one of three pictures.
class MoveCloud : public Component {
 public:
  void Describe(Fields& fields) override;

  Atlas atlas;
  // World units a second.
  float speed = 0.2f;
  // Local x.
  float endPos = -8.5f;
  float startPos = 8.5f;
  // Followed by 0, 1 or 2.
  std::string spriteName = "cloud_";

 private:
  void OnFirstFrame() override { Drift(); }
  void OnDisable() override;
  void Drift();
  void ComeRound();
};

}  // namespace Game::Wardling::Scripts::Common
