#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/game.h"
#include "game/common/group_touch_guide.h"
#include "game/common/touch_drag_object.h"
#include "game/common/ui_setter.h"

namespace Game::Wardling::Scripts::Common {

class InOutObject;
class ShowTouchGuide;
class Tutorial;
class UIGauge;

// The base of every stage, with the short forms that let one read like its story (docs/stages.md).
// In every key, path and name given to these, "{0}" stands for the child's name.
class GameStage : public Component {
 public:
  // Seconds until the idle hint: when something has just been offered, and after a try that came to nothing.
  static constexpr float kFirstHint = 1.5f;
  static constexpr float kNextHint = 4;

  Action clearStage;
  // The hand of this step has been sent out.
  bool isHandOut = false;

  // For the scene. Begin shows the stage and runs Init; End hides it and takes its effects away.
  void Begin(Action onCleared);
  void End();

  // The stage is done. Only the first call counts.
  void Clear() { clearStage.Take()(); }

  // particleList, atlas, gauge, handGuide. An override calls this first.
  void Describe(Fields& fields) override;

 protected:
  // What a draggable object reports to. It reacts only to the events that have a handler.
  struct Drag {
    TouchDragObject::Handler press, release, drag;
    float touchScale = 1.2f;
    int touchOrder = 0;
  };

  // Finds the stage's parts and schedules its first step.
  virtual void Init() {}

  // --- Steps, as an enum of the stage's own ---

  // False when that step is running already: `if (!EnterStep(step)) return;`
  template <class Step>
  bool EnterStep(Step step) {
    return std::exchange(_curretnStep, static_cast<int>(step)) != static_cast<int>(step);
  }
  template <class Step>
  bool InStep(Step step) const {
    return _curretnStep == static_cast<int>(step);
  }
  template <class Step>
  Step CurrentStep() const {
    return static_cast<Step>(_curretnStep);
  }

  // --- Time. These make actions, to hand to a sound, a tween or a widget. ---

  // Waits, and then goes on as `After` would: `Play("narr", Later(0.5f, &Stage::StartStep, Step::Rinse))`.
  template <class... Call>
  Action Later(float seconds, Call... call) {
    return Then([=, this] { After(seconds, call...); });
  }
  void ClearAfter(float seconds) { After(seconds, &GameStage::Clear); }

  // --- The child ---

  std::string ForChild(std::string_view pattern) const { return Format(pattern, _charName); }
  // Finds and activates the chosen one of a set of objects.
  template <class T = Skeleton>
  Ref<T> ShowChild(std::string_view path = "Char/{0}") {
    const Ref<T> found = Find<T>(ForChild(path));
    found->SetActive(true);
    return found;
  }
  Sprite SpriteOf(std::string_view name) const { return _atlas.GetSprite(ForChild(name)); }

  // --- Sounds and animations ---

  // A spoken line waits while another is said (module/sound/sound_manager.h); one still waiting when the stage ends
  // is left out. Effects play at once.
  void Play(std::string_view key, Action onEnded = {}) const;
  // Once every line said or waiting now has been heard; at once when all is quiet.
  void WhenQuiet(Action then) const;
  void PlayAll(std::initializer_list<std::string_view> keys) const;
  void PlayUnlessPlaying(std::string_view key) const;
  Action Playing(std::string_view key, Action onEnded = {});  // an action that plays it
  void Stop(std::string_view key) const;
  // Leaves the line out if it is still waiting for the voice; one being heard goes on. True when it was left out.
  bool LeaveOut(std::string_view key) const;
  bool IsPlaying(std::string_view key) const;
  // Plays `once`, then loops `loop` and goes on.
  void PlayThenLoop(const Ref<Skeleton>& skeleton, std::string_view once, std::string_view loop, Action then = {});
  // Loops `talk` while the line is heard, from when its turn comes, then loops `idle` and goes on.
  void Speak(const Ref<Skeleton>& speaker, std::string_view key, std::string_view talk, std::string_view idle,
             Action then = {});
  // Plays the sound at each of the skeleton's events of that name: footsteps.
  void PlayOnEvent(const Ref<Skeleton>& skeleton, std::string_view event, std::string_view key);

  // --- Effects. Without a parent they neither move nor scale with the stage, but they end with it. ---

  Ref<Object> Spawn(int index);  // where its template is
  Ref<Object> Spawn(int index, Vec3 position, const Ref<Node>& parent = {});

  // --- Touch ---

  // Makes its present place its home, and lets it be dragged. Once for each object.
  static void Arm(const Ref<TouchDragObject>& object, const Drag& handlers);
  // Adds it to the idle hint and starts the wait. An empty key keeps the hint's sound.
  void Hint(const Ref<Node>& object, std::string_view soundKey = {}, float delay = kFirstHint);
  // Moves the hint hand there and starts its wait.
  void PointAt(Vec3 place, float delay = kFirstHint);
  // It has done its work: it is let go, untouchable and no longer hinted at.
  void Disarm(const Ref<TouchDragObject>& object);
  // It was dropped beside its target: it jumps home and bounces, and the hint comes back.
  void ReturnHome(const Ref<TouchDragObject>& object);

  // --- The hand that brings a tool ---

  Tween BringHand(const Ref<InOutObject>& hand, std::string_view soundKey = {});
  // For the press handler: does nothing when the hand is leaving or gone.
  void SendHandOut(const Ref<InOutObject>& hand, std::string_view soundKey = {});
  // For the press and release handlers of what the hand holds out. Held, the hint waits and the hand drops out of the
  // way; let go short of where it goes, the thing goes home and the hand comes back under it. Both in `seconds`.
  static constexpr float kHandHopSeconds = 0.3f;
  void TakeFromHand(const Ref<InOutObject>& hand, float seconds = kHandHopSeconds);
  void GiveBackToHand(const Ref<TouchDragObject>& object, const Ref<InOutObject>& hand,
                      float seconds = kHandHopSeconds);

  // --- A close-up, between the room ("BG/0") and its close-up picture ("BG/1") ---

  // The room and the child move and scale together, in 0.3 s. The tween is the child's scaling.
  Tween Zoom(const Ref<Node>& child, Vec3 childPlace, Vec2 childScale, Vec3 roomPlace, float roomScale);
  // The close-up picture shows from the moment a zoom in is over.
  void ShowCloseUp();
  // Back in the room.
  void LeaveCloseUp();

  // --- Timed games ---

  static bool IsTutorialDone(int idx = 0);
  static void FinishTutorial(int idx = 0);
  // The practice is over: the dimmer goes, the hint hand waits, and the tutorial is done for good. The hand is the
  // stage's own unless another is named.
  void CloseTutorial(const Ref<Tutorial>& tutorial, int idx = 0, const Ref<ShowTouchGuide>& hand = {});
  void ShowReadyGo(Action then);  // the child "ReadyGo"

  int _curretnStep = -1;
  // These two are set before Init.
  std::string _charName;
  Ref<GroupTouchGuide> _touchGuide;
  // What most stages take from their scene file. Without being named, the gauge is the first one under the stage.
  std::vector<Ref<Object>> _particleList;
  Atlas _atlas;
  Ref<UIGauge> _gauge;
  Ref<ShowTouchGuide> _handGuide;

 private:
  Ref<Object> _effects;
};

// A stage that only shows what its scene file holds, until the back button.
class CommonStageOP : public GameStage {};

}  // namespace Game::Wardling::Scripts::Common
