#include "game/common/components.h"

#include "game/common/bezier_curve.h"
#include "game/common/bubble_quiz.h"
#include "game/common/collision.h"
#include "game/common/game_popup.h"
#include "game/common/game_scene.h"
#include "game/common/group_touch_guide.h"
#include "game/common/hands_guide_all_side_ex.h"
#include "game/common/hands_guide_circle_ex.h"
#include "game/common/in_out_object.h"
#include "game/common/ready_go.h"
#include "game/common/runner_track.h"
#include "game/common/sea_stage_0.h"
#include "game/common/sea_stage_3.h"
#include "game/common/show_touch_guide.h"
#include "game/common/sticker_bar.h"
#include "game/common/test_panel.h"
#include "game/common/touch_drag_object.h"
#include "game/common/tutorial.h"
#include "game/common/ui_gauge.h"

namespace Game::Wardling::Scripts::Common {

void AddCommonComponents(ComponentTypes& types) {
  types.Add<GameScene, CommonStageOP, _02_Sea::Sea_Stage_0, _02_Sea::Sea_Stage_3, TestPanel>();
  types.Add<UIGauge, StickerBar, GamePopup, Tutorial, ReadyGo, InOutObject, BubbleQuiz, RunnerTrack>();
  types.Add<TouchDragObject, Collision, BezierCurve>();
  types.Add<GroupTouchGuide, ShowTouchGuide, HandsGuideAllSide_Ex, HandsGuideCircle_Ex>();
}

}  // namespace Game::Wardling::Scripts::Common
