/*
 * Plays a chapter's ending from the row of `kEndings` that `_contentsType` picks. `Init` shows the
 * child and a second later asks for the closing line, which the lead hero speaks where the row has
 * one. After it, or at once where there is none, the row goes to `Thank`. `Rejoice` adds a second
 * character's joy in the teeth chapter.
 */
#include "game/common/sea_stage_3.h"

#include <array>

#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_02_Sea {
namespace {

struct Ending {
  std::string_view voicePrefix;
  std::string_view talk, happy;
  std::string_view lesson;
  // Empty in the rows that leave it out, which sends `StartStep` straight on to the thanks.
  std::string_view closingLine;
};

// In the order of the chapters, from the sea on.
constexpr std::array<Ending, 9> kEndings{{
    {"drowning_3", "02_sea_op_ed/talk", "02_sea_op_ed/happy", "narr_safe_30"},
    {"tooth_9", "03_teeth_op_ed/talk", "03_teeth_op_ed/happy", "narr_safe_31"},
    {"scraper_11", "04_fall_op_ed/talk", "04_fall_op_ed/happy", "narr_safe_32"},
    {"dog_12", "05_dog_op_ed/talk", "05_dog_op_ed/happy", "narr_safe_33", "narr_safe_76"},
    {"poison_10", "06_food_op_ed/talk", "06_food_op_ed/happy", "narr_safe_34"},
    {"burn_14", "07_burn_op_ed/talk", "07_burn_op_ed/happy", "narr_safe_35", "narr_safe_95"},
    {"shock_10", "08_shock_op_ed/talk", "08_shock_op_ed/happy", "narr_safe_36"},
    {"fire_9", "09_fire_op_ed/talk_02", "09_fire_op_ed/happy"},
    {"quake_10", "10_quake_op_ed/talk_02", "10_quake_op_ed/happy"},
}};

}  // namespace

void Sea_Stage_3::Init() {
  FindHeroes();
  _character = ShowChild();
  if (_contentsType == EContentsType::Sea) _character->Loop("02_sea_op_ed/idle");
  if (_contentsType == EContentsType::Teeth) _character->Loop("03_teeth_op_ed/idle_2");
  if (_contentsType == EContentsType::Quake) Play("bgm_end");
  After(1, &Sea_Stage_3::StartStep, Step::ClosingLine);
}

void Sea_Stage_3::StartStep(Step step) {
  if (!EnterStep(step)) return;
  // The sea is 1, so a value of 4 reads row 3, the dog's. A value outside 1 to 9 makes `at` throw.
  const Ending& ending = kEndings.at(static_cast<size_t>(_contentsType) - 1);
  if (step == Step::Thanks) {
    Thank({_contentsType, ending.voicePrefix, ending.talk, ending.happy, ending.lesson});
  } else if (ending.closingLine.empty()) {
    // Through `StartStep` again, so that `EnterStep` is asked about the thanks on this way as
    // well.
    StartStep(Step::Thanks);
  } else {
    Speak(LeadHero(_contentsType), ending.closingLine, "common_op_ed/talk_02", "common_op_ed/idle_02",
          Then(&Sea_Stage_3::StartStep, Step::Thanks));
  }
}

void Sea_Stage_3::Rejoice() {
  EndingStage::Rejoice();
  if (_contentsType != EContentsType::Teeth) return;
  Find<Skeleton>("Char/bob")->Loop("happy");
  Play("tooth_9_bob_joy");
}

void Sea_Stage_3::Describe(Fields& fields) {
  fields("contentsType", _contentsType);
  EndingStage::Describe(fields);
}

}  // namespace Game::Wardling::Scripts::_02_Sea
