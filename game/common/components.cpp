/*
 * Registers the component classes of this folder with the registry that the caller passes in. The
 * types are template arguments, so a class that is renamed or removed breaks the build here
 * instead of going missing at run time. The function keeps nothing itself; what it adds lives in
 * `types`.
 */
#include "game/common/components.h"

#include "game/common/background_scroller.h"
#include "game/common/background_scroller_1.h"
#include "game/common/bezier_curve.h"
#include "game/common/bubble_quiz.h"
#include "game/common/collision.h"
#include "game/common/game_popup.h"
#include "game/common/game_scene.h"
#include "game/common/group_touch_guide.h"
#include "game/common/hands_guide_all_side_ex.h"
#include "game/common/hands_guide_circle_ex.h"
#include "game/common/hose_line.h"
#include "game/common/hose_line_1.h"
#include "game/common/in_out_object.h"
#include "game/common/inspector_material_modifier.h"
#include "game/common/line_to_edge_collider.h"
#include "game/common/masking.h"
#include "game/common/move_cloud.h"
#include "game/common/particle_scaler.h"
#include "game/common/particle_trail_scaler.h"
#include "game/common/ready_go.h"
#include "game/common/runner_track.h"
#include "game/common/scratch.h"
#include "game/common/sea_stage_0.h"
#include "game/common/sea_stage_3.h"
#include "game/common/show_touch_guide.h"
#include "game/common/sticker_bar.h"
#include "game/common/test_panel.h"
#include "game/common/touch_drag_object.h"
#include "game/common/tutorial.h"
#include "game/common/ui_gauge.h"

namespace Game::Wardling::Scripts::Common {

// A new component needs its header above and its name in one of these lists. Bases that exist only
// to be derived from stay out: `FollowingLine` is abstract, and the constructor of `ChapterScene`
// is protected, so neither can be made on its own.
void AddCommonComponents(ComponentTypes& types) {
  types.Add<GameScene, CommonStageOP, _02_Sea::Sea_Stage_0, _02_Sea::Sea_Stage_3, TestPanel>();
  types.Add<UIGauge, StickerBar, GamePopup, Tutorial, ReadyGo, InOutObject, BubbleQuiz, RunnerTrack>();
  types.Add<Scratch, Alpha_Mask::Scripts::Masking, Alpha_Mask::Scripts::InspectorMaterialModifier>();
  types.Add<BackgroundScroller, BackgroundScroller_1, MoveCloud, ParticleScaler, ParticleTrailScaler>();
  types.Add<HoseLine, HoseLine_1, LineToEdgeCollider>();
  types.Add<TouchDragObject, Collision, BezierCurve>();
  types.Add<GroupTouchGuide, ShowTouchGuide, HandsGuideAllSide_Ex, HandsGuideCircle_Ex>();
}

}  // namespace Game::Wardling::Scripts::Common
