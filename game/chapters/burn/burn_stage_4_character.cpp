/*
 * Takes one child round a cycle: resting on a bag, running to a hazard, waiting there, then being
 * carried to a free bag or getting hurt and going back in tears. The ends of tweens and animations
 * lead from one state to the next, and both ways back finish in Ready. Children share the bags:
 * `isOccupy` marks one as taken, while `targetBeanBag` is also the claim of a child still on its
 * way. `targetObject` stays set while the child is carried, so its hazard stays reserved.
 */
#include "game/chapters/burn/burn_stage_4_character.h"

#include <algorithm>

#include "game/common/ui_setter.h"
#include "game/common/util.h"
#include "module/sound/sound.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_07_Burn {
namespace {

// Indexes into `_particleList`, so the order must match the list read through Describe; with fewer
// than four entries `at` can throw.
enum Effect { kRescueBag, kHurt, kJoy, kRescue };

constexpr float kNearLine = -1.9f;  // a child below it is nearer, and drawn in front
constexpr std::string_view kAnimations = "07_burn_safety/";

std::string Animation(std::string_view name) { return std::string(kAnimations) + std::string(name); }

}  // namespace

void Burn_Stage_4_Character::OnCreate() {
  _touch = Get<TouchDragObject>();
  _spine = Get<Skeleton>();
  _caution = Find<SpriteRenderer>("Caution");
  const Ref<Object> stage = Parent()->Parent();
  _notAreas = stage->Find("NotArea")->GetAllInChildren<BoxCollider>(Search::All);
  _beanBags = stage->Find("Objects/BeanBag")->GetAllInChildren<Burn_Stage_4_Object>(Search::All);
  _isRou = Name() == "rou";
  _touch->InitObject(Then(&Burn_Stage_4_Character::OnPress), Then(&Burn_Stage_4_Character::OnRelease),
                     Then(&Burn_Stage_4_Character::OnDrag), TouchDragObject::EObjectType::NormalObject, 1, 0);
}

void Burn_Stage_4_Character::OnFirstFrame() {
  Log::Info("{0}", Name());
  _spine->onEvent.Add(Then(&Burn_Stage_4_Character::HandleEvent));
}

std::vector<Ref<Burn_Stage_4_Character>> Burn_Stage_4_Character::OtherCharacters() const {
  std::vector<Ref<Burn_Stage_4_Character>> others;
  for (const auto& child : Parent()->GetAllInChildren<Burn_Stage_4_Character>(Search::All)) {
    if (child.OrNull() != this) others.push_back(child);
  }
  return others;
}

// For a child named "rou", "burn_15_{0}_safe" becomes "burn_15_rou_safe".
std::string Burn_Stage_4_Character::Key(std::string_view pattern) const { return Format(pattern, Name()); }

Vec3 Burn_Stage_4_Character::StandingPoint(const Ref<Burn_Stage_4_Object>& spot) const {
  return {spot->pos.x, spot->pos.y, _isRou ? spot->pos.z - 1 : spot->pos.z};
}

// --- Resting ---

void Burn_Stage_4_Character::Ready(Ref<Burn_Stage_4_Object> beanBag, bool isClear) {
  _touch->SetEnabled(false);
  targetBeanBag = beanBag;
  beanBag->isOccupy = true;
  targetObject = nullptr;
  _spine->SetOrder(SORT_READY);
  isBack = false;
  SetRotation(0);
  SetTurn(0);
  SetPosition(StandingPoint(beanBag));
  // The stage sends a child only when `isReady` is set and `targetObject` is null, so the child
  // stays put until the idle animation reports its end.
  const Action ready = Then([this] { isReady = true; });
  if (!isClear) {
    _spine->Loop(Animation("idle")).OnComplete(ready);
    return;
  }
  say(Key("burn_15_{0}_safe"));
  _spine->Play(Animation("good"));
  _spine->Queue(Animation("idle"), true).OnComplete(ready);
}

// --- Running to something hot ---

void Burn_Stage_4_Character::Move(Ref<Burn_Stage_4_Object> target, bool isTutorial, Action callback) {
  isReady = false;
  _isTutorial = isTutorial;
  _touch->SetEnabled(!isTutorial);
  // Undoes the switch-off that OnDrag makes at a rescue.
  _touch->TouchCollider()->SetEnabled(true);
  Tween::Kill(this);
  targetObject = target;
  target->isTarget = true;
  // The bag is given up on setting out, so another child can be brought to it meanwhile. A child
  // running back after a drop has none to give up.
  if (targetBeanBag) {
    targetBeanBag->isOccupy = false;
    targetBeanBag = nullptr;
  }
  Face(target->pos);
  _spine->Loop(Animation("run"));
  RunTo(StandingPoint(target), Then([this, callback = std::move(callback)] {
          if (_isTutorial) {
            if (callback) {
              callback();
            } else {
              tutorialMoveCallback();
            }
            _touch->SetEnabled(true);
          } else {
            // The 2.5 seconds count from arrival, not from setting out, and a child that was
            // picked up and dropped gets them in full again.
            _hurtTimer = After(kHurtAfter, &Burn_Stage_4_Character::Bad);
          }
          say(Key("burn_15_{0}_danger"));
          // A hazard named "2" gives "07_burn_safety/bad_02".
          _spine->Loop(Animation("bad_0") + targetObject->Name());
          // Comes before SetCaution, which reads the bone's place just once and would otherwise
          // take it from the turned figure.
          SetTurn(0);
          SetCaution(true);
        }));
}

void Burn_Stage_4_Character::Face(Vec3 place) { SetTurn(place.x > Position().x ? 180 : 0); }

// The speed is fixed, not the time: at 4 units a second, a run of 6 units takes 1.5 seconds.
void Burn_Stage_4_Character::RunTo(Vec3 place, Action arrived) {
  Tween::Move(this, place, SPEED)
      .SpeedBased()
      .Linear()
      .OnUpdate(Then(&Burn_Stage_4_Character::SortByHeight))
      .OnComplete(std::move(arrived));
}

void Burn_Stage_4_Character::SortByHeight() { _spine->SetOrder(Position().y > kNearLine ? SORT_MOVE : SORT_READY); }

void Burn_Stage_4_Character::SetCaution(bool show) {
  // A pulse left running would go on writing its own scale over the 0 set below.
  Tween::Kill(_caution);
  if (!show) {
    _caution->SetScale(0);
    return;
  }
  _caution->SetOrder(_spine->Order() + 1);
  if (targetObject && targetObject->caution) _caution->SetRotation(targetObject->caution->Rotation());
  _caution->SetPosition(Util::GetBoneWorldPos(_spine, "caution"));
  Tween::Scale(_caution, 1, 0.3f).From(0.f).Ease(Ease::OutBack).OnComplete(Then([this] {
    Tween::Scale(_caution, 1.05f, 0.5f).Linear().Yoyo();
  }));
}

// --- Nobody came in time ---

void Burn_Stage_4_Character::Bad() {
  SetCaution(false);
  _touch->SetEnabled(false);
  say(Key("burn_15_{0}_hurt"));
  Sound::Play("burn_15__crash");
  InstantiateAt(_particleList.at(kHurt), Position() + Vec3{0, 1.1f});
  // The hazard stays lit and reserved until the hurt animation ends, so no other child is sent to
  // it in the meantime.
  _spine->Play(Animation("hurt")).OnComplete(Then([this] {
    targetObject->isTarget = false;
    targetObject->SetDanger(false);
    targetObject = nullptr;
    CheckBack();
  }));
}

// Picks the first bag that is neither occupied nor another child's goal. Init needs a bag for each
// child, and each of the others holds or claims at most one, so one is left.
void Burn_Stage_4_Character::CheckBack() {
  const auto others = OtherCharacters();
  for (const Ref<Burn_Stage_4_Object>& bag : _beanBags) {
    if (bag->isOccupy) continue;
    const bool isSomeonesGoal =
        std::ranges::any_of(others, [&bag](const auto& other) { return other->targetBeanBag == bag; });
    if (isSomeonesGoal) continue;
    return Back(bag);
  }
}

// The bag is only claimed here; `isOccupy` waits for Ready. A rescued child can therefore still be
// dropped on it, and OnDrag then makes this one choose again.
void Burn_Stage_4_Character::Back(Ref<Burn_Stage_4_Object> beanBag) {
  isBack = true;
  Tween::Kill(this);
  targetBeanBag = beanBag;
  Face(beanBag->pos);
  _spine->Loop(Animation("cry"));
  RunTo(StandingPoint(beanBag), Then([this] { Ready(targetBeanBag, false); }));
}

// --- Carried to safety ---

void Burn_Stage_4_Character::OnPress() {
  hush(Key("burn_15_{0}_danger"));
  say(Key("burn_15_{0}_hold"));
  SetCaution(false);
  SetPosition({Position().x, Position().y, 0});
  Tween::Kill(this);
  _spine->SetOrder(SORT_TOUCH);
  _spine->Loop(Animation("fly"));
  // Otherwise Bad would run while the child is being carried.
  _hurtTimer.Cancel();
  pressCallback();
}

void Burn_Stage_4_Character::OnDrag() {
  SetPosition({Position().x, Position().y, 0});
  for (const Ref<Burn_Stage_4_Object>& bag : _beanBags) {
    if (bag->isOccupy || !Util::IsIntersects(_touch->TouchCollider(), bag->Get<Collider>())) continue;
    clearCallback();
    _touch->Release(false);
    // Set before the others look again below, or a crying child could keep heading for this bag.
    bag->isOccupy = true;
    Tween::Jump(this, bag->pos, 1, 0.3f).Linear().OnComplete(Then(&Burn_Stage_4_Character::Rescued, bag));
    for (const Ref<Burn_Stage_4_Character>& other : OtherCharacters()) {
      if (other->isBack) other->CheckBack();
    }
    _touch->TouchCollider()->SetEnabled(false);
    return;
  }
}

void Burn_Stage_4_Character::Rescued(Ref<Burn_Stage_4_Object> beanBag) {
  // Has to come before Ready, which clears `targetObject`.
  targetObject->isTarget = false;
  targetObject->SetDanger(false);
  Ready(beanBag, true);
  UISetter::Ggulung(beanBag);
  Sound::Play("burn_15_safe_particle");
  InstantiateAt(_particleList.at(kRescueBag), beanBag->Position() + Vec3{0, 0.8f});
  const Ref<Object> stars = InstantiateAt(_particleList.at(kRescue), Position() + Vec3{0, _isRou ? 3.2f : 2.5f});
  stars->SetScale(0.8f);
}

// Sends the child back to the hazard it was taken from. Inside one of `_notAreas` it is first put
// at a fixed height: let go at (3, 0.5) in an area whose name starts with "Top", it runs from (3,
// -0.2).
void Burn_Stage_4_Character::OnRelease() {
  _spine->SetOrder(SORT_MOVE);
  const Vec3 here = Position();
  for (const Ref<BoxCollider>& area : _notAreas) {
    if (!Util::IsContains(area, here)) continue;
    const bool isTop = area->Name().starts_with("Top");
    SetPosition({here.x, isTop ? -0.2f : -1.2f, _isRou ? -1.f : 0.f});
    break;
  }
  Move(targetObject, _isTutorial);
}

// --- The end of the game ---

void Burn_Stage_4_Character::Clear() {
  Tween::Kill(this);
  _spine->SetOrder(SORT_READY);
  SetRotation(0);
  SetTurn(0);
  if (targetBeanBag) SetPosition(StandingPoint(targetBeanBag));
  say(Key("burn_15_{0}_joy"));
  // The stage clears all the children in one loop; the check keeps them from each starting this
  // sound anew.
  if (!Sound::IsPlaying("burn_15_particle_01")) Sound::Play("burn_15_particle_01");
  InstantiateAt(_particleList.at(kJoy), Position() + Vec3{0, _isRou ? 2.8f : 2.1f}, this);
  _spine->Loop(Animation("happy"));
}

void Burn_Stage_4_Character::HandleEvent(const AnimationEvent& event) {
  if (event.name == "footstep" || event.name == "step") Sound::Play("burn_15_footstep");
}

void Burn_Stage_4_Character::Describe(Fields& fields) { fields("particleList", _particleList); }

}  // namespace Game::Wardling::Scripts::_07_Burn
