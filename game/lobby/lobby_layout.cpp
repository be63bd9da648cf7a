// How the stored progress turns into the map: the area on screen, the one that waits beside it, the entrances in
// their slots, where the heroes start and how full the gauge is.
#include <algorithm>

#include "game/common/stage_kit.h"
#include "game/lobby/lobby_content.h"
#include "game/lobby/lobby_stage.h"
#include "module/core/custom_ui_button.h"
#include "platform/ui/image.h"

namespace Game::Wardling::Scripts::_00_Lobby {
namespace {

constexpr float kGaugeTravel = 158;

// For clearEvent 1 the count leaves out the latest clear, whose star has yet to fly: a remainder
// of 3 gives 2, and FillGaugeByStar raises it to 3. A remainder of 0 then means a completed block,
// so it reads as 3 before the star and 4 after it, not as an empty gauge.
int GaugeCount(int clears, int clearEvent) {
  const int block = clears % Lobby_Stage::kBlock;
  if (clearEvent == 1) return block == 0 ? 3 : block - 1;
  if (clearEvent == 2) return block == 0 ? 4 : block;
  return block;
}

}  // namespace

// The order matters: LoadArea comes before the progress is read, _gaugeCnt before SetUIImage uses
// it, and the event states before the entrances' Init, which shows them.
void Lobby_Stage::InitContents() {
  GameData& data = GameData::Instance();
  data.LoadArea();
  const int clears = data.GetContentsClearCount();
  const int clearEvent = data.GetConetntsClearEventState();
  const int event = data.GetEventContent();
  const int medals = GameData::Instance().GetMedalCount();
  const bool onEventMap = event == 1 || event == 2;

  if (onEventMap) {
    _heroRoot->SetLocalPosition(kOnEventMap);
    for (const auto& hero : ActiveHeroes()) hero->SetTurn(180);
  } else if (clearEvent != 0 || data.preScene == GameData::Reward) {
    _heroRoot->SetLocalPosition({});
  } else {
    // With nothing to celebrate and no return from the reward scene, the heroes start out of
    // sight.
    _heroRoot->SetLocalPosition({0, AboveTheScreen(), 0});
  }

  _gaugeCnt = GaugeCount(clears, clearEvent);
  SetUIImage();

  const int block = clears / kBlock;
  if (onEventMap) {
    // Completed blocks alternate between the events: after one block comes the quake, after two
    // the fire. The area that follows the event waits one width to the side.
    const bool isQuake = block % 2 == 1;
    const auto eventArea = isQuake ? _area_Quake : _area_Fire;
    const auto content = isQuake ? _quakeContent : _fireContent;
    const auto type = isQuake ? EContentsType::Quake : EContentsType::Fire;
    eventArea->SetLocalPosition({});
    (isQuake ? _area_1 : _area_0)->SetLocalPosition({kAreaWidth, 0, 0});
    data.ContentsState(type, GameData::kJustCleared);
    _current_Area = eventArea;
    if (event == 2) {
      _eventContent = content;
      // Replaces the state written just above, so for event 2 the entrance counts as unplayed and
      // Ready will open it.
      data.ContentsState(type, GameData::kNotCleared);
    }
  } else {
    // A completed block already counts in block, though its own area must stay on screen for the
    // celebration. After exactly one block with clearEvent 1 the gauge reads 3, so full is true
    // and block 1 still shows _area_0, with the quake beside it.
    const bool full = clearEvent != 0 ? _gaugeCnt > 2 : _gaugeCnt > 3;
    const bool village = block % 2 == (full ? 1 : 0);
    (village ? _area_0 : _area_1)->SetLocalPosition({});
    (village ? _area_Quake : _area_Fire)->SetLocalPosition({kAreaWidth, 0, 0});
    _eventContent = village ? _quakeContent : _fireContent;
    _current_Area = village ? _area_0 : _area_1;
    if (medals < kMedalCount) {
      _gauge->In(kBlock, kGaugeTravel, false);
    } else {
      ShiftEntrancesForFullWall();
    }
  }

  if (medals < kMedalCount) {
    // Each star is a quarter: three fill the gauge to 0.75. The signs already passed are hidden,
    // as FillGaugeByStar does when it happens live.
    _gauge->SetGauge(_gaugeCnt * 0.25f);
    if (_gaugeCnt >= 2) _gauge->Find("Mid")->SetActive(false);
    if (_gaugeCnt == 4) _gauge->Find("Dest")->SetActive(false);
  }
  PlaceEntrances();
  _quakeContent->Init();
  _fireContent->Init();
}

// The game cycle selects which chapter sits in which slot. Init follows the reparenting, because
// it centres an entrance on its parent.
void Lobby_Stage::PlaceEntrances() {
  const GameData& data = GameData::Instance();
  const int cycle = data.GetGameCycle();
  for (int slot = 0; slot < GameData::kSlotCount; ++slot) {
    const std::string path = Format("ContentsPos/{0}", slot);
    _contents.at(data._Area_0_Contents[cycle][slot])->SetParent(_area_0->Find(path));
    _contents.at(data._Area_1_Contents[cycle][slot])->SetParent(_area_1->Find(path));
  }
  for (const auto& content : _contents) content->Init();
}

void Lobby_Stage::SetUIImage() {
  const int heroes = GameData::Instance().GetHeroCount();
  const int medals = GameData::Instance().GetMedalCount();
  const auto mark = [this](std::string_view name, const std::string& sprite) {
    const auto image = _gauge->Find(name);
    UISetter::SetImage(image, _atlas, sprite);
    image->Get<Image>()->SetNativeSize();
  };
  // Until two heroes have joined, the middle sign promises the next hero and the end sign a medal.
  // After that both are medals, and the cap makes them the same when one medal is left. From two
  // stars on, the middle sign is hidden and needs no picture.
  if (medals < kMedalCount) {
    if (heroes < 2) {
      mark("Mid", heroes == 0 ? "contents_gauge_vuvu" : "contents_gauge_ruwa");
      mark("Dest", Format("contents_gauge_medal_{0}", medals));
    } else if (_gaugeCnt < 2) {
      mark("Mid", Format("contents_gauge_medal_{0}", medals));
      mark("Dest", Format("contents_gauge_medal_{0}", std::min(medals + 1, kMedalCount - 1)));
    } else {
      mark("Dest", Format("contents_gauge_medal_{0}", medals));
    }
  }
  if (medals <= 0) {
    _medalButton->SetActive(false);
    return;
  }
  // Medal pictures count from 0, so the latest of three medals is contents_medal_2.
  SetMedalButtonImage(medals - 1);
}

Ref<Image> Lobby_Stage::SetMedalButtonImage(int medal) {
  const auto image = _medalButton->Find<Image>("Image");
  UISetter::SetImage(image, _atlas, Format("contents_medal_{0}", medal));
  image->SetNativeSize();
  // The picture's size may have changed with the sprite, so the button has to take its target size
  // anew.
  _medalButton->ResetTargetSize();
  return image;
}

void Lobby_Stage::ShiftEntrancesForFullWall() {
  for (const auto& area : {_area_0, _area_1}) area->Find("ContentsPos")->SetLocalPosition({-0.7f, 0, 0});
}

// Their feet stand 0.6 above the group's origin: on a tall screen 3.8 would leave them hanging from its top edge.
float Lobby_Stage::AboveTheScreen() const {
  // At a height value of 5 the group starts at 4.6 and the feet at 5.2, just beyond it. Below 4.2
  // the fixed 3.8 is the larger value.
  return std::max(3.8f, ResolutionManager::Instance().GameRealSize().y - 0.4f);
}

}  // namespace Game::Wardling::Scripts::_00_Lobby
