#include "game/common/hands_guide_all_side_ex.h"

namespace Game::Wardling::Scripts::Common {

void HandsGuideAllSide_Ex::StartTween() {
  if (!loop) {
    Orbit();
  } else if (_playAuto.IsAlive()) {
    _playAuto.Resume();
  } else {
    circle->SetRotation(0);  // a killed orbit leaves it many turns on
    _playAuto = Orbit();
  }
}

}  // namespace Game::Wardling::Scripts::Common
