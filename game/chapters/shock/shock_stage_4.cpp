#include "game/chapters/shock/shock_stage_4.h"

#include <algorithm>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_08_Shock {
namespace {

constexpr int kLanes = 3;
constexpr int kTutorialLane = 1;
constexpr int kMostOut = 2;
constexpr float kShortWait = 1.5f;  // seconds between two entries
constexpr float kLongWait = 2;

int DrawAction(LimitedRandomController& controller) { return 1 + controller.GetRandomLimited(0, 3, 2); }

}  // namespace

void Shock_Stage_4::Init() {
  _tutorial = Find<Tutorial>("Tutorial");
  _characters = Find("Charters")->GetAllInChildren<Character>(Search::All);
  for (const auto& character : _characters) character->clearCallback = Then(&Self::OnCharacterStopped);
  _sparks = Find("Table/Spark")->GetAllInChildren<Skeleton>(Search::All);
  Play("bgm_shock_02");
  After(1, &Self::StartStep, Step::Tutorial);
}

void Shock_Stage_4::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::Tutorial: {
      if (IsTutorialDone()) return Play("narr_safe_27", Then(&Self::StartStep, Step::Play));
      // The first friend comes at once; its thanks, when it is tapped, wait for the explanation's end.
      Play("narr_safe_27");
      return SendFirstFriend();
    }
    case Step::Play: return ShowReadyGo(Then(&Self::BeginPlay));
    case Step::Finish: return Finish();
  }
}

void Shock_Stage_4::SendFirstFriend() {
  const Ref<Character> first = Util::OneOf(_characters);
  first->Entry(kTutorialLane, DrawAction(badController), _sparks.at(kTutorialLane), false,
               Then(&Self::ShowTutorial, first));
}

void Shock_Stage_4::ShowTutorial(const Ref<Character>& character) {
  character->Input()->SetEnabled(false);
  _tutorial->Show(Then([this, character] {
    _handGuide->Play(0);
    character->Input()->SetEnabled(true);
  }));
}

void Shock_Stage_4::OnCharacterStopped() {
  if (InStep(Step::Tutorial)) {
    CloseTutorial(_tutorial);
    After(2, &Self::StartStep, Step::Play);
    return;
  }
  _gauge->SetCount(static_cast<float>(++_clearCnt));
  if (_clearCnt == MAX_CNT) StartStep(Step::Finish);
}

void Shock_Stage_4::BeginPlay() {
  _gauge->In(MAX_CNT, Then([this] { StartRoutine(RunRoutine()); }));
}

// Two children at most are out at a time, and only one while the last stop is pending. A child who is still out, on
// the way in or crying, is passed over for the next one who is free.
Routine Shock_Stage_4::RunRoutine() {
  int entries = 0;
  while (_clearCnt < MAX_CNT) {
    const auto out = std::ranges::count_if(_characters, [](const auto& character) { return character->isMove; });
    const int limit = _clearCnt == MAX_CNT - 1 ? 1 : kMostOut;
    const Ref<Character> free = NextFree(entries);
    if (out >= limit || !free) {
      co_await Wait::Seconds(0.5f);
      continue;
    }
    const int lane = lineController.GetRandomLimited(0, kLanes, 1);
    free->Entry(lane, DrawAction(badController), _sparks.at(static_cast<size_t>(lane)), MAX_CNT == _clearCnt + 1);
    ++entries;
    co_await Wait::Seconds(Util::IsTrueOrFalse() ? kShortWait : kLongWait);
  }
}

Ref<Shock_Stage_4_Character> Shock_Stage_4::NextFree(int entries) const {
  const auto count = std::ssize(_characters);
  for (int tries = 0; tries < count; ++tries) {
    const Ref<Character>& candidate = _characters.at(static_cast<size_t>((entries + tries) % count));
    if (!candidate->isMove) return candidate;
  }
  return {};
}

void Shock_Stage_4::Finish() {
  After(1, [this] { _gauge->Out(Then(&Self::LineUp)); });
}

// The child who made the last stop stays in its lane; the others fill the lanes beside it.
void Shock_Stage_4::LineUp() {
  const auto last = std::ranges::find_if(_characters, [](const auto& character) { return character->lineIdx != -1; });
  if (last != _characters.end()) {
    int lane = (*last)->lineIdx;
    for (const auto& character : _characters) {
      if (character->lineIdx == -1) character->Clear(lane = (lane + 1) % kLanes);
    }
  } else {
    for (size_t i = 0; i < _characters.size(); ++i) _characters[i]->Clear(static_cast<int>(i) % kLanes);
  }
  After(0.5f, &Self::Celebrate);
}

void Shock_Stage_4::Celebrate() {
  for (const auto& character : _characters) character->ClearEffect();
  Play("shock_11_particle");
  Spawn(kCelebration);
  After(1.5f, [this] { Play("shock_11_ruwa_praise", Later(0.3f, &GameStage::Clear)); });
}

}  // namespace Game::Wardling::Scripts::_08_Shock
