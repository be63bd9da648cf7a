/*
 * Shows the medals already won, then reveals the newly won ones and lets them shine when tapped.
 * Init draws each place from its saved state and disables its input; a second later StartStep
 * schedules one Reveal for each won medal whose state is still 0, and FinishReveals after them.
 * The saved state links these steps: Reveal sets it to 1, and FinishReveals enables the places
 * where it finds 1.
 */
#include "game/reward/reward_stage.h"

#include <algorithm>

#include "game/common/stage_kit.h"
#include "game/reward/reward_scene.h"
#include "game/reward/shiny_effect.h"

namespace Game::Wardling::Scripts::_00_Reward {
namespace {

constexpr float kBetweenReveals = 0.2f;

// Which of the effects a medal takes: the last ones are grander.
int Tier(int medal) { return medal <= 6 ? 0 : medal <= 8 ? 1 : 2; }

// Each base leaves room for the three tiers: reveals use 0 to 2, taps 3 to 5, and the full set 6.
// Medal 8 has tier 1, so tapping it spawns effect 4.
enum Effect { kRevealEffect = 0, kTapEffect = 3, kAllMedals = 6 };

}  // namespace

void RewardScene::OnBackButton() {
  GameScene::OnBackButton();
  MoveScene(GameData::Lobby);
  // The event map that was on screen is shown again, not counted as done.
  if (GameData::Instance().GetEventContent() == 1) GameData::Instance().EventContent(2);
}

void RewardScene::MoveScene(std::string_view sceneName, ScreenEffectType /*type*/) {
  GameScene::MoveScene(sceneName, ScreenEffectType::LoadingAnimation);
}

void Reward_Stage::Init() {
  _medals = Find("Medals")->GetAllInChildren<UserInput>(Search::All);
  for (int idx = 0; idx < std::ssize(_medals); ++idx) {
    const auto& medal = _medals[idx];
    medal->onPress.Add(Then(&Reward_Stage::OnPress));
    medal->SetEnabled(false);
    const bool shown = GameData::Instance().GetMedalRewardState(idx) == 1;
    UISetter::SetSprite(medal, _atlas, Format(shown ? "reward_medal_{0}" : "reward_medal_empty_{0}", idx));
  }
  Play("bgm_reward");
  Util::DelayCallback(1, Then(&Reward_Stage::StartStep, Step::Reveal));
}

void Reward_Stage::StartStep(Step step) {
  if (!EnterStep(step)) return;
  // Capped at the places found, so that `_medals.at(idx)` in Reveal stays in range.
  const int won = std::min(GameData::Instance().GetMedalCount(), static_cast<int>(_medals.size()));
  int revealed = 0;
  for (int idx = 0; idx < won; ++idx) {
    if (GameData::Instance().GetMedalRewardState(idx) != 0) continue;
    After(revealed * kBetweenReveals, &Reward_Stage::Reveal, idx);
    ++revealed;
  }
  // Three new medals appear at 0, 0.2 and 0.4 seconds, and this follows at 0.6. With none new the
  // delay is 0, and it just enables the input.
  After(revealed * kBetweenReveals, &Reward_Stage::FinishReveals, revealed);
}

void Reward_Stage::FinishReveals(int revealed) {
  for (int idx = 0; idx < std::ssize(_medals); ++idx) {
    if (GameData::Instance().GetMedalRewardState(idx) == 1) _medals[idx]->SetEnabled(true);
  }
  // A visit that revealed nothing does not repeat the celebration of the full set.
  if (revealed == 0 || GameData::Instance().GetMedalCount() != kMedalCount) return;
  After(1, [this] {
    PlayAll({"narr_safe_06", "reward_particle"});
    Spawn(kAllMedals);
  });
}

void Reward_Stage::Reveal(int idx) {
  const Ref<UserInput> medal = _medals.at(idx);
  Play("reward_new_medal");
  Spawn(kRevealEffect + Tier(idx), medal->Position());
  UISetter::SetSprite(medal, _atlas, Format("reward_medal_{0}", idx));
  Tween::Scale(medal, 1, 0.3f).From(0.f).Ease(Ease::OutBack).OnComplete(Then([medal] {
    medal->Get<ShinyEffect>()->PlayAfter(0);
  }));
  GameData::Instance().SetMedalRewardState(idx, 1);
}

void Reward_Stage::OnPress(Ref<UserInput> input) {
  UISetter::Ggulung(input);
  PlayAll({"reward_select", "reward_select_particle"});
  const int idx = ParseInt(input->Name()).value_or(0);
  Spawn(kTapEffect + Tier(idx), input->Position());
  input->Get<ShinyEffect>()->PlayAfter(0);
}

}  // namespace Game::Wardling::Scripts::_00_Reward
