/*
 * Registers the six hand guides in one call. Their base HandsGuide is not in the list: its
 * StartTween is pure virtual, so it cannot be created itself.
 */
#include "module/hands_guide/components.h"

#include "module/hands_guide/hands_guide_all_side.h"
#include "module/hands_guide/hands_guide_circle.h"
#include "module/hands_guide/hands_guide_drag.h"
#include "module/hands_guide/hands_guide_drag_two_side.h"
#include "module/hands_guide/hands_guide_hold.h"
#include "module/hands_guide/hands_guide_touch.h"

namespace Tarvo::Module::HandsGuide::Scripts {

void AddHandsGuideComponents(ComponentTypes& types) {
  types.Add<HandsGuideTouch, HandsGuideHold, HandsGuideDrag, HandsGuideDragTwoSide, HandsGuideCircle,
            HandsGuideAllSide>();
}

}  // namespace Tarvo::Module::HandsGuide::Scripts
