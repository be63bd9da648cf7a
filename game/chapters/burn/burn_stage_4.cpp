/*
 * Runs a rescue game in three steps: one rescue shown as a tutorial, the counted game, and a
 * closing celebration. Init gives each child a bean bag and the callbacks through which it reports
 * back. In the game a routine lights hazards, OnFrame sends free children to them, and rescues
 * return through OnRescued, which fills the gauge. The routine and OnFrame meet in the hazards'
 * flags: `isDanger` without `isTarget` means a child is still to be sent.
 */
#include "game/chapters/burn/burn_stage_4.h"

#include <algorithm>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_07_Burn {
namespace {

enum Effect { kCheer };

constexpr int kHazards = 3;
constexpr int kTutorialHazard = 1;  // the one named "2", in the middle
constexpr Vec3 kCloseUp{-2.32f, 1.37f};
constexpr float kCloseUpScale = 1.3f;

}  // namespace

void Burn_Stage_4::Init() {
  _characters = Find("Char")->GetAllInChildren<Burn_Stage_4_Character>(Search::All);
  _beanBags = Find("Objects/BeanBag")->GetAllInChildren<Burn_Stage_4_Object>(Search::All);
  _dangers = Find("Objects/Dangers")->GetAllInChildren<Burn_Stage_4_Object>(Search::All);
  for (int k = 0; k < std::ssize(_characters); ++k) {
    const Ref<Burn_Stage_4_Character> child = _characters[k];
    // Children and bags are paired by index, so with fewer bags than children `at` throws. The
    // pairing matters only here: later each child keeps its own `targetBeanBag`, and `_characters`
    // is reordered.
    child->Ready(_beanBags.at(k), false);
    child->clearCallback = Then(&Burn_Stage_4::OnRescued);
    child->pressCallback = Then([this] { _handGuide->Pause(); });
    child->tutorialMoveCallback = Then([this] { _handGuide->Play(kNextHint); });
    child->say = Then([this](std::string key) { Play(key); });
    child->hush = Then([this](std::string key) { Stop(key); });
  }
  _gauge->SetIcon(_commonAtals.GetSprite("gauge_smile"));
  _gauge->SetColor(Util::HexToColor("#00065e"), Util::HexToColor("#FF5555"));
  Play("bgm_burn_02");
  After(1, &Burn_Stage_4::StartStep, Step::Tutorial);
}

void Burn_Stage_4::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Tutorial:
      if (IsTutorialDone()) return Play("narr_safe_28", Then(&Burn_Stage_4::StartStep, Step::Game));
      return ShowHowToRescue();
    case Step::Game: return ShowReadyGo(Then(&Burn_Stage_4::StartGame));
    case Step::Clear: return Celebrate();
  }
}

void Burn_Stage_4::ShowHowToRescue() {
  Play("narr_safe_28");
  const Ref<Burn_Stage_4_Object> hazard = _dangers.at(kTutorialHazard);
  hazard->SetDanger(true);
  hazard->isTarget = false;
  // This callback serves the first arrival. If the player then drops the child short of a bag, it
  // runs back without a callback and calls `tutorialMoveCallback` instead.
  _characters.front()->Move(hazard, true, Then([this] {
                              _tutorial->Show(Then([this] {
                                if (!IsTutorialDone())
                                  _handGuide->Play(0);  // a quick child may have carried it off while the room dimmed
                              }));
                            }));
}

// Called from the drag once the child touches a free bag, while its hazard is still lit. The
// tutorial rescue is not counted, so the game starts from zero.
void Burn_Stage_4::OnRescued() {
  if (InStep(Step::Tutorial)) {
    CloseTutorial(_tutorial);
    After(2, &Burn_Stage_4::StartStep, Step::Game);
    return;
  }
  _gauge->SetCount(static_cast<float>(++_clearCnt));
  if (_clearCnt == MAX_CNT) StartStep(Step::Clear);
}

void Burn_Stage_4::StartGame() {
  _gauge->In(MAX_CNT, Then([this] { StartRoutine(RunRoutine()); }), true);
}

// Lights a hazard now and then: two at most, and only one when a single rescue is missing.
Routine Burn_Stage_4::RunRoutine() {
  while (_clearCnt < MAX_CNT) {
    const auto lit = std::ranges::count_if(_dangers, [](const auto& hazard) { return hazard->isDanger; });
    const int limit = _clearCnt + 1 == MAX_CNT ? 1 : 2;
    if (lit < limit) {
      // At most one is lit here, so of three hazards at least two are dark and the redraw comes to
      // an end.
      int pick = Random::Range(0, kHazards);
      while (_dangers.at(pick)->isDanger) pick = Random::Range(0, kHazards);
      _dangers[pick]->SetDanger(true);
      _dangers[pick]->isTarget = false;
    }
    // The pause also follows a round that lit nothing, so a hazard put out early is not replaced
    // at once.
    const float pause = Util::OneOf({2.f, 2.5f});
    co_await Wait::Seconds(pause);
  }
}

// At most one child is sent a frame, the first free one in the queue, which then goes to its back.
void Burn_Stage_4::OnFrame() {
  if (!InStep(Step::Game)) return;
  for (const Ref<Burn_Stage_4_Object>& hazard : _dangers) {
    if (!hazard->isDanger || hazard->isTarget) continue;
    const auto free =
        std::ranges::find_if(_characters, [](const auto& child) { return child->isReady && !child->targetObject; });
    if (free == _characters.end()) continue;
    // Copied before the rotate, after which `free` may point at another child. With A, B, C queued
    // and B sent, the order becomes A, C, B.
    const Ref<Burn_Stage_4_Character> sent = *free;
    sent->Move(hazard, false);
    std::rotate(free, free + 1, _characters.end());
    return;
  }
}

// Where children overlap, a press goes to the one nearest the front, lowest on the screen.
void Burn_Stage_4::OnLateFrame() {
  InputManager::Instance().Sort([](const UserInput& a, const UserInput& b) { return a.Position().y < b.Position().y; });
}

void Burn_Stage_4::Celebrate() {
  // Half a second outlasts the 0.3-second jump onto the bag, so the last child has landed before
  // Clear resets it.
  After(0.5f, [this] {
    _gauge->Out(Later(0.2f,
                      [this] {
                        Tween::Move(this, kCloseUp, 0.5f).Linear().OnComplete(Then([this] {
                          Play("burn_15_particle_02");
                          Spawn(kCheer, Position());
                        }));
                        Tween::Scale(this, kCloseUpScale, 0.5f).Linear();
                        // Done as the zoom starts, because Clear seats the children at points
                        // recorded at creation, before the stage moved.
                        for (const Ref<Burn_Stage_4_Character>& child : _characters) child->Clear();
                        After(2.1f, [this] { Play("narr_safe_86", Later(0.5f, &GameStage::Clear)); });
                      }),
                true);
  });
}

void Burn_Stage_4::Describe(Fields& fields) {
  GameStage::Describe(fields);
  fields("commonAtals", _commonAtals);
  fields("tutorial", _tutorial);
}

}  // namespace Game::Wardling::Scripts::_07_Burn
