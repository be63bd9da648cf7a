/*
 * Plays a chapter's opening from the row of `kOpenings` that `_contentsType` picks. `Init` sets
 * the scene and a second later starts the heroes' flight, after which the row's `helpCall` decides
 * the way on. With one, the child calls, the lead hero narrates and the stage clears, one after
 * the other. Without one, the bubble appears and `React` runs the narration and the bubble side by
 * side, and `NextStage` waits for both.
 */
#include "game/common/sea_stage_0.h"

#include <array>

#include "module/sound/sound.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_02_Sea {
namespace {

// Keys that are left out play nothing.
struct Opening {
  std::string_view music;
  std::array<std::string_view, 2> startSounds;
  std::string_view startVoice;  // the child's
  std::string_view narration;
  std::string_view reaction;
  std::string_view reactionVoice;     // the child's, in the bubble
  std::string_view bubbleAnimations;  // their folder, where the bubble acts the accident out
  std::string_view helpCall;          // in place of the bubble
  std::string_view childAnimations;   // their folder, for the help call
};

// In the order of the chapters, from the sea on.
constexpr std::array<Opening, 9> kOpenings{{
    {"bgm_drowning_01", {"drowning_sea", "drowning_1_splash"}, "drowning_1_{0}_cry", "narr_safe_08"},
    {"bgm_tooth_01", {}, "tooth_1_{0}_cry", "narr_safe_09", "tooth_1_slide_crash", {}, "03_teeth_op_ed/"},
    {"bgm_scrape_01", {}, "scrape_1_{0}_cry", "narr_safe_10", "scrape_1_fall_down", {}, "04_fall_op_ed/"},
    {"bgm_dog_01", {}, "dog_1_{0}_cry", "narr_safe_11", "dog_1_pull"},
    {"bgm_poison_01", {}, "poison_1_{0}_sick_01", "narr_safe_12", "poison_1_eat"},
    {"bgm_burn_01", {"burn_1_boiling"}, "burn_1_{0}_sick_01", "narr_safe_13", "burn_1_rattle", "burn_1_{0}_cute"},
    {"bgm_shock_01", {"shock_1_spark_01"}, "shock_1_{0}_sick_01", "narr_safe_14", "shock_1_{0}_shock"},
    {.music = "bgm_fire_01",
     .startSounds = {"fire_1_fire"},
     .startVoice = "fire_afraid_{0}",
     .narration = "narr_safe_15",
     .helpCall = "fire_help_{0}",
     .childAnimations = "09_fire_op_ed/"},
    {.music = "bgm_quake_intro",
     .startSounds = {"quake_1_quake", "quake_1_hurry"},
     .startVoice = "quake_1_afraid_{0}",
     .narration = "narr_safe_16",
     .helpCall = "quake_1_help_{0}",
     .childAnimations = "10_quake_op_ed/"},
}};

constexpr Vec3 kBurnBubbleOfElon{-1.94f, -0.48f};

// The sea has the value 1 and reads row 0. A value of 0 wraps round to a huge index, and `at`
// throws for it as for any above 9.
const Opening& OpeningOf(EContentsType chapter) { return kOpenings.at(static_cast<size_t>(chapter) - 1); }

void Jolt(const Ref<Object>& room, float by) { Tween::MoveX(room, by, 0.1f).Relative().Linear().Yoyo(8); }

}  // namespace

void Sea_Stage_0::Init() {
  FindHeroes();
  _hero = LeadHero(_contentsType);
  // A scene may do without the child or the bubble. A row with `bubbleAnimations` needs the
  // bubble, though, and a row with a `helpCall` needs the child, since they are used later without
  // a check.
  if (TryFind(ForChild("Char/{0}"))) _character = ShowChild();
  _bubbleRoot = TryFind("Bubble");
  if (TryFind(ForChild("Bubble/{0}"))) _bubble = ShowChild("Bubble/{0}");
  SetTheScene();
  After(1, &Sea_Stage_0::StartStep, Step::Arrival);
}

void Sea_Stage_0::SetTheScene() {
  const Opening& opening = OpeningOf(_contentsType);
  _narrationName = opening.narration;
  Play(opening.music);
  for (const std::string_view key : opening.startSounds) Sound::PlayIfSet(key);
  if (!opening.startVoice.empty()) Play(opening.startVoice);
  // Held still until `React` sets it to 1, so that the accident is not acted out before the bubble
  // is seen.
  if (!opening.bubbleAnimations.empty()) _bubble->SetTimeScale(0);
  if (_contentsType == EContentsType::Dog) After(1, Playing("dog_1_dog_bark"));
  if (_contentsType == EContentsType::Burn && _charName == "elon") _bubbleRoot->SetLocalPosition(kBurnBubbleOfElon);
  if (_contentsType == EContentsType::Quake) Find("03_mini_fly_down")->SetActive(true);
}

void Sea_Stage_0::StartStep(Step step) {
  if (!EnterStep(step)) return;
  if (_contentsType == EContentsType::Quake) ShakeRoom();
  const bool callsForHelp = !OpeningOf(_contentsType).helpCall.empty();
  FlyHeroesIn(Then(callsForHelp ? &Sea_Stage_0::CallForHelp : &Sea_Stage_0::RaiseAlarm));
}

// The bubble and the child's parent are moved under the room first, because the jolts move the
// room alone and carry along what hangs below it. The second jolt comes three seconds after the
// first and is stronger, 0.1 against 0.08.
void Sea_Stage_0::ShakeRoom() {
  const Ref<Object> room = Find("BG");
  if (_bubbleRoot) _bubbleRoot->SetParent(room);
  _character->Parent()->SetParent(room);
  Jolt(room, 0.08f);
  After(3, [room] { Jolt(room, 0.1f); });
}

void Sea_Stage_0::RaiseAlarm() { ShowBubble(Then(&Sea_Stage_0::React)); }

// What the bubble shows is heard first, and then the hero says what has happened.
void Sea_Stage_0::React() {
  const Opening& opening = OpeningOf(_contentsType);
  // `ForChild` is needed for the shock chapter, whose reaction key holds a `{0}`.
  Sound::PlayIfSet(ForChild(opening.reaction));
  if (!opening.reactionVoice.empty()) Play(opening.reactionVoice);
  Narrate(_hero, _narrationName, Then(&Sea_Stage_0::NextStage));
  // With no animation to wait for, the bubble's call is made at once. Without it the count would
  // stop at one and the stage would not clear.
  if (opening.bubbleAnimations.empty()) return NextStage();
  const std::string folder(opening.bubbleAnimations);
  _bubble->SetTimeScale(1);
  _bubble->Play(folder + "bubble_01").OnComplete(Then([this, aftermath = folder + "bubble_02"] {
    PlayThenLoop(_bubble, aftermath, aftermath, Then(&Sea_Stage_0::NextStage));
  }));
}

// The narration and the bubble each call it once.
void Sea_Stage_0::NextStage() {
  // The test sees the count before it goes up: 0 at the first call, 1 at the second, which clears
  // the stage. A further call would see 2 and do nothing.
  if (_nextStageCall++ == 1) ClearAfter(0.5f);
}

void Sea_Stage_0::CallForHelp() {
  const Opening& opening = OpeningOf(_contentsType);
  const std::string folder(opening.childAnimations);
  // One chain, with the narration begun when the call for help is over, so `NextStage` and its
  // count are not needed here.
  Speak(_character, opening.helpCall, folder + "talk_01", folder + "idle_01",
        Then([this] { Narrate(_hero, _narrationName, Later(0.5f, &GameStage::Clear)); }));
}

void Sea_Stage_0::Describe(Fields& fields) {
  fields("contentsType", _contentsType);
  OpeningStage::Describe(fields);
}

}  // namespace Game::Wardling::Scripts::_02_Sea
