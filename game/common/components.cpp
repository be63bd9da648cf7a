#include "game/common/components.h"

#include "game/common/bezier_curve.h"
#include "game/common/collision.h"
#include "game/common/group_touch_guide.h"
#include "game/common/hands_guide_all_side_ex.h"
#include "game/common/hands_guide_circle_ex.h"
#include "game/common/show_touch_guide.h"
#include "game/common/touch_drag_object.h"

namespace Game::Wardling::Scripts::Common {

void AddCommonComponents(ComponentTypes& types) {
  types.Add<TouchDragObject, Collision, BezierCurve>();
  types.Add<GroupTouchGuide, ShowTouchGuide, HandsGuideAllSide_Ex, HandsGuideCircle_Ex>();
}

}  // namespace Game::Wardling::Scripts::Common
