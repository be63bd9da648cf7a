/*
 * Carries a stage from Begin to End and supplies the helpers its steps are built from. Begin keeps
 * the scene's action, fetches the child's name and the touch guide, and only then calls Init, so
 * helpers that use either must wait until Begin has set them. Sound and animation helpers put the
 * child's name into their keys and take the next step as an action to run at the end. Touch and
 * hand helpers share one guide, pausing or restarting its wait as things are taken and returned.
 */
#include "game/common/game_stage.h"

#include <memory>

#include "game/common/game_data.h"
#include "game/common/in_out_object.h"
#include "game/common/ready_go.h"
#include "game/common/show_touch_guide.h"
#include "game/common/tutorial.h"
#include "game/common/ui_gauge.h"
#include "module/input/input_manager.h"
#include "module/sound/sound.h"
#include "module/sound/sound_manager.h"
#include "platform/core/trace.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr float kZoomSeconds = 0.3f;

}  // namespace

void GameStage::Begin(Action onCleared) {
  clearStage = std::move(onCleared);
  GameData::Instance().currentGameStage = this;
  // The input manager is shared between stages, so a boundary set by an earlier one would
  // otherwise still apply here.
  InputManager::Instance().SetMovableBoundary(nullptr);
  _charName = GameData::Instance().sceneCharacterName;
  _touchGuide = GetOrAdd<GroupTouchGuide>();
  // A gauge given by the fields wins over the search.
  if (!_gauge) _gauge = GetInChildren<UIGauge>(Search::All);
  Trace::Emit("stage", {{"name", ClassName()}});
  SetActive(true);
  // Last, so that an override finds the stage active and its name, guide and gauge already looked
  // up.
  Init();
}

void GameStage::End() {
  SetActive(false);
  // The effects can hang beside the stage instead of under it, so hiding the stage would not
  // remove them. There are none until the first Spawn.
  if (_effects) _effects->Destroy();
}

void GameStage::Play(std::string_view key, Action onEnded) const {
  Sound::Say(*this, ForChild(key), std::move(onEnded));
}

void GameStage::WhenQuiet(Action then) const { Sound::WhenQuiet(std::move(then)); }

void GameStage::PlayAll(std::initializer_list<std::string_view> keys) const {
  for (const std::string_view key : keys) Play(key);
}

void GameStage::PlayUnlessPlaying(std::string_view key) const {
  if (!IsPlaying(key)) Play(key);
}

Action GameStage::Playing(std::string_view key, Action onEnded) {
  // The key is copied because the caller's view may be gone when the action runs. The ending
  // action is copied on each run, so the result can be used repeatedly, as PlayOnEvent does.
  return Then([this, key = std::string(key), onEnded = std::move(onEnded)] { Play(key, onEnded); });
}

void GameStage::Stop(std::string_view key) const { Sound::Stop(ForChild(key)); }

bool GameStage::LeaveOut(std::string_view key) const { return SoundManager::Instance().LeaveOutWaiting(ForChild(key)); }

bool GameStage::IsPlaying(std::string_view key) const { return Sound::IsPlaying(ForChild(key)); }

void GameStage::PlayThenLoop(const Ref<Skeleton>& skeleton, std::string_view once, std::string_view loop, Action then) {
  // The loop's name is worked out now and stored, since the view passed in need not outlive this
  // call.
  skeleton->Play(ForChild(once)).OnComplete(Then([skeleton, loop = ForChild(loop), then = std::move(then)] {
    skeleton->Loop(loop);
    then();
  }));
}

// The talk begins by a wait of its own just before the line, so that it comes when the line's turn does.
void GameStage::Speak(const Ref<Skeleton>& speaker, std::string_view key, std::string_view talk, std::string_view idle,
                      Action then) {
  // Must come before Play: registered afterwards, it would wait for this very line as well, and
  // the talking would start when the line was over.
  WhenQuiet(Then([speaker, talk = ForChild(talk)] { speaker->Loop(talk); }));
  Play(key, Then([speaker, idle = ForChild(idle), then = std::move(then)] {
         speaker->Loop(idle);
         then();
       }));
}

void GameStage::PlayOnEvent(const Ref<Skeleton>& skeleton, std::string_view event, std::string_view key) {
  // The handler stays attached and filters by name, so attaching the same event twice would sound
  // twice. The event name is compared as given, while the key has the child's name put in.
  skeleton->onEvent.Add(Then([name = std::string(event), play = Playing(key)](const AnimationEvent& passed) {
    if (passed.name == name) play();
  }));
}

// An index outside the list throws, through at().
Ref<Object> GameStage::Spawn(int index) { return Spawn(index, _particleList.at(index)->Position()); }

Ref<Object> GameStage::Spawn(int index, Vec3 position, const Ref<Node>& parent) {
  // Created on first use, next to the stage when it has a parent. An effect given its own parent
  // does not go in here, so End leaves it to that parent.
  if (!_effects) _effects = Parent() ? Parent()->AddChild("Effects") : Object::Create("Effects");
  const Ref<Object> effect = InstantiateAt(_particleList.at(index), position, parent ? parent : Ref<Node>(_effects));
  // The template may be kept inactive, so the copy is switched on explicitly.
  effect->SetActive(true);
  return effect;
}

void GameStage::Arm(const Ref<TouchDragObject>& object, const Drag& handlers) {
  object->InitObject(handlers.press, handlers.release, handlers.drag, TouchDragObject::EObjectType::NormalObject,
                     handlers.touchScale, handlers.touchOrder);
  object->SetEnabled(true);
}

void GameStage::Hint(const Ref<Node>& object, std::string_view soundKey, float delay) {
  if (!soundKey.empty()) _touchGuide->soundKey = ForChild(soundKey);
  _touchGuide->AddObject(object);
  _touchGuide->Play(delay);
}

void GameStage::PointAt(Vec3 place, float delay) {
  _handGuide->SetPosition(place);
  _handGuide->Play(delay);
}

void GameStage::Disarm(const Ref<TouchDragObject>& object) {
  object->Release(false);
  // This also sets the wait back to zero, so the next hint is a whole interval away.
  _touchGuide->RemoveObject(object);
}

void GameStage::ReturnHome(const Ref<TouchDragObject>& object) {
  // The hint resumes only once the object is home, so it cannot point at something still in
  // flight.
  object->ComeBack(Then([this, object] {
    _touchGuide->Play(kNextHint);
    UISetter::Ggulung(object);
  }));
}

Tween GameStage::BringHand(const Ref<InOutObject>& hand, std::string_view soundKey) {
  isHandOut = false;
  return hand->SlideIn(ForChild(soundKey));
}

void GameStage::SendHandOut(const Ref<InOutObject>& hand, std::string_view soundKey) {
  // The flag stops a second press while the hand slides out. It is lowered when the slide ends,
  // and from then on the active test does the stopping.
  if (isHandOut || !hand->IsActiveSelf()) return;
  isHandOut = true;
  hand->SlideOut(ForChild(soundKey)).OnComplete(Then([this] { isHandOut = false; }));
}

void GameStage::TakeFromHand(const Ref<InOutObject>& hand, float seconds) {
  _touchGuide->Pause();
  // Only the height is passed: the hand goes out to its start y here and comes back in to its
  // destination y in GiveBackToHand.
  UISetter::HandOut(hand, hand->startPos.y, kVertical, seconds);
}

void GameStage::GiveBackToHand(const Ref<TouchDragObject>& object, const Ref<InOutObject>& hand, float seconds) {
  ReturnHome(object);
  UISetter::HandIn(hand, hand->destPos.y, kVertical, seconds);
}

// All four tweens are linear and equally long, so room and child keep step throughout. An action
// chained to the returned tween therefore runs when the whole zoom is over.
Tween GameStage::Zoom(const Ref<Node>& child, Vec3 childPlace, Vec2 childScale, Vec3 roomPlace, float roomScale) {
  const Ref<Object> room = Find("BG/0");
  Tween::Scale(room, roomScale, kZoomSeconds).Linear();
  Tween::LocalMove(room, roomPlace, kZoomSeconds).Linear();
  Tween::LocalMove(child, childPlace, kZoomSeconds).Linear();
  return Tween::Scale(child, childScale, kZoomSeconds).Linear();
}

void GameStage::ShowCloseUp() {
  const auto closeUp = Find<SpriteRenderer>("BG/1");
  closeUp->SetActive(true);
  // Active but transparent for the 0.3 s a zoom takes, so call this together with Zoom to have the
  // picture appear on its last frame.
  closeUp->SetAlpha(0);
  After(kZoomSeconds, [closeUp] { closeUp->SetAlpha(1); });
}

void GameStage::LeaveCloseUp() {
  Find("BG/1")->SetActive(false);
  // Switched on even though ShowCloseUp never hides it, which covers a stage that did so itself.
  Find("BG/0")->SetActive(true);
}

bool GameStage::IsTutorialDone(int idx) { return GameData::Instance().IsFinishTutorial(idx); }

void GameStage::FinishTutorial(int idx) { GameData::Instance().FinishTutorial(idx); }

void GameStage::CloseTutorial(const Ref<Tutorial>& tutorial, int idx, const Ref<ShowTouchGuide>& hand) {
  tutorial->Hide();
  (hand ? hand : _handGuide)->Pause();
  FinishTutorial(idx);
}

void GameStage::ShowReadyGo(Action then) { Find<ReadyGo>("ReadyGo")->Show(std::move(then)); }

void GameStage::Describe(Fields& fields) {
  // The order of this list gives the indices that Spawn takes.
  fields("particleList", _particleList);
  fields("atlas", _atlas);
  fields("gauge", _gauge);
  fields("handGuide", _handGuide);
}

}  // namespace Game::Wardling::Scripts::Common
